/*
 * Checks when a unit's wish is announced and how long it stays listed. The fixture's subscription
 * records announcements as text, and Step advances the frames that the window of three fixed steps
 * is counted in. One window is shared by the units, so wishes made at different moments are
 * dropped together.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "logic/supplies/NeedsFixture.h"

namespace bw {
namespace {

class IntentsControllerTest : public test::NeedsFixture {
protected:
    IntentsControllerTest() {
        Open();
        listen = intents->OnIntent.Subscribe([this](const IntentHandle& handle) {
            announced.push_back(handle.Unit->SourceId() + " " + handle.Info->Icon());
        });
    }
    // One fixed step a frame.
    void Step() { frames.Frame(0.021); }

    std::vector<std::string> announced;
    // Declared after `announced`, so it is destroyed before the vector its handler writes to.
    engine::Subscription listen;
};

TEST_F(IntentsControllerTest, WishesAreAnnouncedOnceAndAllDroppedThreeFixedStepsAfterTheFirst) {
    UnitController& a = Patient();
    UnitController& b = Patient();
    const IntentId* walk = Intent("Walk");
    EXPECT_TRUE(intents->GetIntents(a).empty()) << "never wished";
    intents->Wish(a, walk);
    // Repeating a wish within the window is not announced again, and neither is the same wish made
    // through the interface below.
    intents->Wish(a, walk);
    Step();
    intents->Wish(b, walk);
    intents->Wish(static_cast<const IProfileUnit&>(b), walk);
    EXPECT_EQ(announced, (std::vector<std::string>{"Patient walk", "Patient_1 walk"}));
    ASSERT_EQ(intents->GetIntents(a).size(), 1u);
    EXPECT_EQ(intents->GetIntents(a)[0].Unit, &a);
    Step();
    EXPECT_TRUE(intents->Has(a, walk));
    EXPECT_TRUE(intents->Has(b, walk)) << "a later wish does not lengthen the window";
    // The third step since a's wish drops both, although b's wish has lasted only two.
    Step();
    EXPECT_FALSE(intents->Has(a, walk));
    EXPECT_FALSE(intents->Has(b, walk));
    EXPECT_TRUE(intents->GetIntents(b).empty());
    intents->Wish(a, walk);
    EXPECT_EQ(announced.size(), 3u) << "a new window after the clean-up";
    Step();
    Step();
    EXPECT_TRUE(intents->Has(a, walk));
    Step();
    EXPECT_FALSE(intents->Has(a, walk));
}

TEST_F(IntentsControllerTest, AnIntentWithoutRecordIsNoWish) {
    IntentsInfo none{IntentsInfo::InfoList{}};
    IntentsController empty(none);
    int raised = 0;
    engine::Subscription count = empty.OnIntent.Subscribe([&raised](const IntentHandle&) { ++raised; });
    UnitController& a = Patient();
    empty.Wish(a, Intent("Walk"));
    // This goes to the fixture's own controller, so `announced` shows its silence while `raised`
    // covers the one without records.
    intents->Wish(a, nullptr);
    EXPECT_EQ(raised, 0);
    EXPECT_FALSE(empty.Has(a, Intent("Walk")));
    EXPECT_TRUE(announced.empty());
}

}  // namespace
}  // namespace bw
