/*
 * Checks that a unit's tap box follows its agent, and that a tap reaches the units view's
 * OnUserInterested only for a persisted unit. The clickables are added after Start, so each is
 * injected by hand.
 */
#include <gtest/gtest.h>

#include <vector>

#include "scene/units/UnitBodiesFixture.h"
#include "scene/units/UnitClickable.h"

namespace bw::test {
namespace {

class UnitClickableTest : public UnitBodiesFixture {};

TEST_F(UnitClickableTest, ATapOpensAPersistedUnitOnlyOverItsAgentsBox) {
    Start();
    std::vector<UnitView*> heard;
    auto listening = unitsView->OnUserInterested.Subscribe([&](UnitView& body) { heard.push_back(&body); });
    UnitView& patient = Patient({2, 0, 2});
    UnitController* visitor = units->Add(Unit("Patient"), false);
    UnitView* runtimeOnly = nullptr;
    ASSERT_TRUE(visitor && unitsView->TryGet(*visitor, runtimeOnly));
    std::vector<UnitClickable*> clickables;
    for (UnitView* body : {&patient, runtimeOnly}) {
        auto& clickable = body->Object().AddComponent<UnitClickable>();
        sceneScope->Inject(clickable);
        clickables.push_back(&clickable);
    }

    const engine::Bounds box = clickables[0]->TapBounds();
    EXPECT_NEAR(box.center.x, PositionOf(patient).x, 1e-4f);
    EXPECT_FLOAT_EQ(box.extents.x, 0.3f) << "the agent's radius";
    EXPECT_GT(box.center.y, PositionOf(patient).y) << "the box stands on the body's feet";

    // The runtime-only unit, added with false above, is tapped first, while the list is still
    // empty, so an event from it could not be taken for the patient's.
    clickables[1]->OnTap();
    EXPECT_TRUE(heard.empty()) << "a runtime-only unit opens nothing";
    clickables[0]->OnTap();
    EXPECT_EQ(heard, std::vector<UnitView*>{&patient});
}

}  // namespace
}  // namespace bw::test
