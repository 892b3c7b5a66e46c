/*
 * Checks that the scene's view keeps one body for each unit that should have one, and that a
 * player can step from body to body. Units are added and removed through the controller while the
 * view makes, finds and drops the bodies; body and unit can also part, as when a body disappears
 * or its unit is away. Removal of a body is followed by a frame before the result is checked. The
 * stepping order is tested twice: on bare positions without a scene, and on real bodies with
 * groups and persistence.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "scene/units/ScreenOrder.h"
#include "scene/units/UnitBodiesFixture.h"

namespace bw::test {
namespace {

class UnitsViewTest : public UnitBodiesFixture {
protected:
    // Counts through the views instead of asking TryGet(), which could not show a second body for
    // the same unit.
    size_t BodiesOf(const UnitController* unit) const {
        return static_cast<size_t>(std::ranges::count_if(
            unitsView->UnitViews(), [unit](const UnitView* body) { return body->Unit() == unit; }));
    }
};

TEST_F(UnitsViewTest, EveryUnitHasOneBodyThatComesAndGoesWithIt) {
    Start(2);
    ASSERT_EQ(units->All().size(), 2u);
    for (UnitController* unit : units->All()) EXPECT_EQ(BodiesOf(unit), 1u) << unit->ToString();
    auto& late = world.CreateObject("Late", &root).AddComponent<UnitsView>();
    // The view is created after the scene was injected, so it has to be injected by hand before
    // its first frame.
    sceneScope->InjectObject(late.Object());
    Frame();
    EXPECT_EQ(late.UnitViews().size(), 2u) << "a view started later makes the bodies of the units there are";
    // Removed again so that the rest of the test deals with a single view.
    world.Destroy(late.Object());
    Frame();
    std::vector<std::string> heard;
    // The body's text is copied during the event; by the time the list is compared the bodies are
    // gone.
    auto adding =
        unitsView->OnUnitViewAdded.Subscribe([&](UnitView& body) { heard.push_back("+" + body.ToString()); });
    auto removing = unitsView->OnUnitViewWillRemove.Subscribe(
        [&](UnitView& body) { heard.push_back("-" + body.ToString()); });

    UnitController* unit = units->Add(Unit("Patient"), false);
    ASSERT_NE(unit, nullptr);
    UnitView* body = nullptr;
    ASSERT_TRUE(unitsView->TryGet(*unit, body));
    EXPECT_FALSE(body->IsSpawned()) << "a body is made unspawned";
    EXPECT_FALSE(body->IsPersistent());
    Frame();
    EXPECT_EQ(body->Object().Name(), unit->Descriptor().ToString());
    EXPECT_EQ(body->Object().Parent(), &unitsView->Object());
    body->Persist();
    EXPECT_TRUE(body->IsPersistent());

    // Takes away the body alone. The unit stays in the controller, so SpawnUnit() can make it a
    // new body, while RemoveSelf(true) below removes the unit too.
    body->Disappear();
    Frame();
    EXPECT_FALSE(unitsView->TryGet(*unit, body)) << "the body is gone";
    const UnitsController::Units present = units->All();
    EXPECT_NE(std::ranges::find(present, unit), present.end()) << "the unit stays";
    unitsView->SpawnUnit(unit);
    ASSERT_TRUE(unitsView->TryGet(*unit, body));
    // The name is copied while the unit is still there, for the comparison at the end.
    const std::string name = unit->Descriptor().ToString();
    body->RemoveSelf(true);
    Frame();
    const UnitsController::Units after = units->All();
    EXPECT_EQ(std::ranges::find(after, unit), after.end());
    EXPECT_EQ(unitsView->UnitViews().size(), units->All().size());
    // Two lives of the same unit's body: added with the unit and gone by Disappear(), then added
    // by SpawnUnit() and gone by RemoveSelf(). Each gives one event of either kind.
    EXPECT_EQ(heard, (std::vector<std::string>{"+Unit[" + name + "]", "-Unit[" + name + "]",
                                               "+Unit[" + name + "]", "-Unit[" + name + "]"}));
}

TEST_F(UnitsViewTest, AUnitAwayInAModuleUntilATimeGetsNoBody) {
    Start();
    UnitController* unit = units->Add(Unit("Patient"), true);
    ASSERT_NE(unit, nullptr);
    UnitView* body = nullptr;
    ASSERT_TRUE(unitsView->TryGet(*unit, body));
    body->RemoveSelf();
    Frame();

    unit = units->Add(Unit("Patient"), true);
    ASSERT_TRUE(unitsView->TryGet(*unit, body));
    units->Remove(*unit, false, true);
    // What keeps the body away is the saved state: a module together with a time. It must be
    // written before SpawnUnit() is called, and once UnsetModule() has cleared it the same call
    // makes a body.
    town->Slot()
        .Units.Get(unit->Descriptor().ToString())
        ->SetModule(otherBed->Module()->Descriptor(), engine::DateTime(2030, 1, 1));
    unitsView->SpawnUnit(unit);
    EXPECT_FALSE(unitsView->TryGet(*unit, body))
        << "isolated: the isolator makes its body when it comes back";
    town->Slot().Units.Get(unit->Descriptor().ToString())->UnsetModule();
    unitsView->SpawnUnit(unit);
    EXPECT_TRUE(unitsView->TryGet(*unit, body));
}

TEST_F(UnitsViewTest, TheSavedStateIsWhereTheBodyLivesAndStays) {
    Start();
    UnitView& body = Patient();
    EXPECT_EQ(body.HomeModule(), room);
    EXPECT_EQ(body.Module(), nullptr);
    body.SetModule(otherBed);
    EXPECT_EQ(town->Slot().Units.Get(body.Unit()->Descriptor().ToString())->Module(),
              otherBed->Module()->Descriptor())
        << "written to the location's saved units";
    EXPECT_EQ(body.Module(), otherBed);
    // Setting the module writes where the unit belongs and does not move the body, so the two can
    // differ.
    EXPECT_TRUE(body.IsInside(otherBed) == false);
    body.SetModule(nullptr);
    EXPECT_EQ(body.Module(), nullptr);
}

TEST_F(UnitsViewTest, AViewGoneWithItsSceneHearsTheUnitsNoMore) {
    Start(2);
    const size_t before = unitsView->UnitViews().size();
    // Makes sure that there were bodies to lose; with none the test would prove nothing.
    ASSERT_GT(before, 0u);
    world.Destroy(unitsView->Object());
    Frame();
    // The object behind this pointer is gone, so the fixture must not reach it any more.
    unitsView = nullptr;
    UnitController* unit = units->Add(Unit("Patient"), true);
    ASSERT_NE(unit, nullptr);
    units->Remove(*unit);
    for (UnitController* left : units->All()) units->Remove(*left, false, true);
    Frame();
    // Arriving here is the result: adding and removing units raised the events that the destroyed
    // view used to hear.
    SUCCEED() << "no call reached the destroyed view or its bodies";
}

struct OrderCase {
    const char* name;
    std::vector<glm::vec3> positions;
    // Positions are named by index. The unit stepped from is `anchor`, and a step that finds
    // nobody is -1, as for a unit that is alone.
    int anchor;
    int next;
    int previous;
};

TEST(ScreenOrderTest, StepsThroughUnitsAsThePlayerSeesThem) {
    const OrderCase cases[] = {
        {"alone", {{0, 0, 0}}, 0, -1, -1},
        {"two, from the left", {{0, 0, 0}, {3, 0, 0}}, 0, 1, 1},
        {"two, from the right", {{0, 0, 0}, {3, 0, 0}}, 1, 0, 0},
        {"left, anchor, right", {{-2, 0, 0}, {0, 0, 0}, {2, 0, 1}}, 1, 2, 0},
        // At the right end the step turns to the further right of the two nearest, not to the far left.
        {"right end", {{-9, 0, 0}, {-1, 0, 0}, {-2, 0, 3}, {0, 0, 0}}, 3, 1, 1},
        {"left end", {{0, 0, 0}, {1, 0, 0}, {2, 0, -1}, {9, 0, 0}}, 0, 1, 1},
        {"a far unit round the side", {{0, 0, 0}, {5, 0, 0}, {1, 0, 4}}, 0, 1, 2},
    };
    for (const OrderCase& c : cases) {
        // One element for each position. The second call gets it as the first left it, so the
        // answer must not depend on its contents.
        std::vector<int> order(c.positions.size());
        EXPECT_EQ(ScreenOrder::Sibling(c.positions, c.anchor, true, order), c.next) << c.name;
        EXPECT_EQ(ScreenOrder::Sibling(c.positions, c.anchor, false, order), c.previous) << c.name;
    }
    // The key is negative for a unit to the left of the first point and grows to the right.
    EXPECT_LT(ScreenOrder::Key({0, 0, 0}, {-1, 0, 0}), 0);
    EXPECT_GT(ScreenOrder::Key({0, 0, 0}, {0, 0, 1}), ScreenOrder::Key({0, 0, 0}, {1, 0, 0}))
        << "straight ahead counts as the right, and the sideways part weighs less";
}

TEST_F(UnitsViewTest, BrowsingKeepsToTheGroupAndToPersistedUnitsUnlessAsked) {
    Start();
    for (UnitController* left : units->All()) units->Remove(*left, true, true);
    Frame();
    // From here on x gives the order: left at 2, middle at 4, right at 6. The first two are
    // persisted and the right one is runtime-only, so the last argument of the step decides
    // whether it takes part.
    UnitView& left = Patient({2, 0, 2});
    UnitView& middle = Patient({4, 0, 2});
    UnitController* runtime = units->Add(Unit("Patient"), false);
    UnitView* right = nullptr;
    ASSERT_TRUE(unitsView->TryGet(*runtime, right));
    Frame();
    ASSERT_TRUE(right->TrySpawn({6, 0, 2}));
    Frame();
    UnitController* chef = units->Add(Unit("Chef"), true);
    UnitView* chefBody = nullptr;
    ASSERT_TRUE(unitsView->TryGet(*chef, chefBody));

    UnitView* found = nullptr;
    EXPECT_TRUE(unitsView->TryGetNext(middle, found, Group("Guests"), true));
    EXPECT_EQ(found, right);
    // Without the runtime-only unit nobody stands to the right of the middle, and the step turns
    // round to the one at x 2 instead of failing.
    EXPECT_TRUE(unitsView->TryGetNext(middle, found, Group("Guests"), false));
    EXPECT_EQ(found, &left) << "two persisted: the other one";
    // The result comes first in this call and the anchor second, the reverse of TryGetNext().
    EXPECT_TRUE(unitsView->TryGetPrevious(found, middle, Group("Guests"), true));
    EXPECT_EQ(found, &left);
    EXPECT_FALSE(unitsView->TryGetNext(*right, found, Group("Guests"), false)) << "a runtime-only anchor";
    // A failed step also clears the result, so the body found before is not taken for a new one.
    EXPECT_EQ(found, nullptr);
    EXPECT_FALSE(unitsView->TryGetNext(*chefBody, found, Group("Guests"), true))
        << "an anchor of another group";
    EXPECT_FALSE(unitsView->TryGetNext(*chefBody, found, Group("Chefs"), true)) << "alone in its group";
}

}  // namespace
}  // namespace bw::test
