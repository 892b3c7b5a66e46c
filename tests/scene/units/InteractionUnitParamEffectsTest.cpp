/*
 * Checks that using a module raises the user's own params: a patient takes the bed, the clock runs
 * until the use finishes, and Recovery is compared with its value before. The body's finish event
 * counts up `finishes`, which the tests poll frame by frame. The exclusion list decides whether
 * the same use leaves Recovery unchanged.
 */
#include <gtest/gtest.h>

#include "data/params/IParam.h"
#include "logic/units/UnitController.h"
#include "scene/units/InteractionUnitParamEffects.h"
#include "scene/units/UnitBodiesFixture.h"

namespace bw::test {
namespace {

// A bed that gives 24 recovery over one use of 12 game seconds, and a patient whose body turns its uses
// into recovery.
class InteractionUnitParamEffectsTest : public UnitBodiesFixture {
protected:
    InteractionUnitParamEffectsTest() {
        Start();
        // Unit params grow only while their location is the one shown.
        town->SetActive(true);
        // bed->Module() is dereferenced here, so Start has to run first: it injects and buys the
        // town's views.
        EXPECT_TRUE(bed->Module()->TryAddParam(Param("Recovery"), 24));
    }

    UnitView& Patient(std::vector<const ParamId*> excluded = {}) {
        UnitView& body = UnitBodiesFixture::Patient({4, 0, 2});
        body.Object().AddComponent<InteractionUnitParamEffects>().excludeParams = std::move(excluded);
        // Subscribed before a use begins, so the finish that ends the wait in a test cannot be
        // missed.
        finish = body.OnUsageFinish.Subscribe([this](UsableModule*) { ++finishes; });
        Frame();
        return body;
    }
    static double Recovery(UnitView& body) {
        IParam* recovery = nullptr;
        return body.Unit()->TryGetParam(Param("Recovery"), recovery) ? recovery->Value() : -1;
    }
    bool Finished() const { return finishes > 0; }

    int finishes = 0;
    engine::Subscription finish;
};

TEST_F(InteractionUnitParamEffectsTest, OneFullUseAddsTheModulesValueAndNothingGrowsAfterIt) {
    UnitView& body = Patient();
    const double before = Recovery(body);
    ASSERT_TRUE(body.TryUse(Usable(bed)));
    ASSERT_TRUE(FramesUntil([&] { return Finished(); }, 60));
    // 24 over 12 seconds is 2 per game second, so 2.5 allows slightly more than one second of
    // growth too much or too little.
    EXPECT_NEAR(Recovery(body) - before, 24, 2.5) << "one step of the clock either way";
    body.Cancel();
    const double after = Recovery(body);
    Frames(20);
    EXPECT_DOUBLE_EQ(Recovery(body), after) << "a use that is given back stops the growth";
}

TEST_F(InteractionUnitParamEffectsTest, AnExcludedParamGetsNothingFromAUse) {
    UnitView& body = Patient({Param("Recovery")});
    const double before = Recovery(body);
    ASSERT_TRUE(body.TryUse(Usable(bed)));
    ASSERT_TRUE(FramesUntil([&] { return Finished(); }, 60));
    EXPECT_DOUBLE_EQ(Recovery(body), before);
}

}  // namespace
}  // namespace bw::test
