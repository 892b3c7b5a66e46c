/*
 * Checks how a unit uses a module along a path: it walks to the slot, then from stop to stop at
 * the path's speed, and acts at a place it meets on the way before going on. The constructor
 * builds the path and its places before Start(), which the tests call before they read the stops
 * or give a use. During a stop the place's action takes over as the unit's current action while
 * the use stays active beneath it, and the use is current again afterwards. Events of both kinds
 * go into one list, so their order can be compared directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "framework/math/Curve.h"
#include "scene/interaction/ActionPath.h"
#include "scene/interaction/InteractablePlace.h"
#include "scene/modules/ObjectAnchor.h"
#include "scene/units/UnitBodiesFixture.h"

namespace bw::test {
namespace {

// The town with a tour beside the wall: a path from (7, 1) to (7, 9) with four evenly spaced points and
// a window place beside it, nearest to the path at about a third of the way; the slot of Bed_2 is used
// walking the tour. A bench place stands in the room on its own.
class UnitPathUse : public UnitBodiesFixture {
protected:
    // The window is created under the tour's object and the bench under the root; nothing else set
    // here ties the window to the tour. On the straight line between the anchors the window lies
    // at (3.4 - 1) / 8 = 0.3 of the way.
    UnitPathUse() {
        engine::SceneObject& object = world.CreateObject("Tour", &root);
        tour = &object.AddComponent<ActionPath>();
        tour->waypointsCount = 4;
        tour->trackSpeed = 2;
        for (const glm::vec3 at : {glm::vec3{7, 0, 1}, glm::vec3{7, 0, 9}}) {
            auto& anchor = world.CreateObject("Anchor", &object);
            anchor.GetTransform().SetPosition(at);
            tour->path.emplace_back(anchor);
        }
        window = &Place("Window", object, {7.5f, 0, 3.4f});
        bench = &Place("Bench", root, {3, 0, 6});
        Usable(otherBed).activities[0].path = engine::Handle<ActionPath>(*tour);
    }

    InteractablePlace& Place(const char* name, engine::SceneObject& parent, glm::vec3 at) {
        engine::SceneObject& object = world.CreateObject(name, &parent);
        object.GetTransform().SetPosition(at);
        auto& place = object.AddComponent<InteractablePlace>();
        place.activities.resize(1);
        return place;
    }
    // The window's activity is performed at a spot of its own, walked to first.
    void WindowSpot() {
        auto& spot = world.CreateObject("Spot", &window->Object());
        spot.GetTransform().SetPosition({7.5f, 0, 3.4f});
        window->activities[0].place = engine::Handle<engine::SceneObject>(spot);
    }

    void Listen(UnitView& body) {
        subscriptions.push_back(
            body.OnUsageStart.Subscribe([this](UsableModule*) { events.push_back("use"); }));
        subscriptions.push_back(
            body.OnUsageFinish.Subscribe([this](UsableModule*) { events.push_back("used"); }));
        subscriptions.push_back(body.OnInteractPlaceStart.Subscribe(
            [this](InteractablePlace* place) { events.push_back("at " + place->Object().Name()); }));
        subscriptions.push_back(body.OnInteractPlaceFinish.Subscribe(
            [this](InteractablePlace* place) { events.push_back("left " + place->Object().Name()); }));
    }
    // Looks at the type of the current action, so it is true from the moment the stop begins,
    // including the walk to its spot. With no current action the cast gives null and the answer is
    // false.
    static bool IsAtWindow(UnitView& body) {
        return dynamic_cast<PlaceAction*>(body.ActionValue()) != nullptr;
    }

    ActionPath* tour = nullptr;
    InteractablePlace* window = nullptr;
    InteractablePlace* bench = nullptr;
    std::vector<std::string> events;
    std::vector<engine::Subscription> subscriptions;
};

TEST_F(UnitPathUse, StopsLieInCurveOrderWithThePlaceNearestOnTheCurve) {
    Start();
    // A second curve is built from the same anchors, so the expected points do not come from the
    // stops under test.
    std::vector<Curve::AnchorRef> anchors;
    for (const auto& anchor : tour->path) anchors.push_back(std::make_shared<ObjectAnchor>(anchor));
    const Curve curve(anchors);
    const auto& stops = tour->Waypoints();
    ASSERT_EQ(stops.size(), 5u);
    const float plain[] = {0, 0.25f, 0.5f, 0.75f};
    // The plain index k moves on at plain stops alone: stops 0 and 1 are checked against 0 and
    // 0.25, stop 2 is the window, and stops 3 and 4 are checked against 0.5 and 0.75. The last
    // stop is therefore short of the path's end.
    for (size_t i = 0, k = 0; i < stops.size(); ++i) {
        if (i == 2) {
            EXPECT_EQ(stops[i].interactable.Get(), window) << "the window's stop lies between 0.25 and 0.5";
            float t = -1;
            const glm::vec3 nearest = curve.GetNearestPoint(window->Object().GetTransform().Position(), t);
            EXPECT_LT(glm::distance(stops[i].position, nearest), 1e-4f);
            continue;
        }
        EXPECT_EQ(stops[i].interactable.Get(), nullptr) << i;
        EXPECT_LT(glm::distance(stops[i].position, curve.At(plain[k++])), 1e-4f) << i;
    }
}

// A place that belongs to a path is reached by walking the path, so it must not be offered on its
// own as well.
TEST_F(UnitPathUse, TheLocationViewListsPlacesButNotTheStopsOfAPath) {
    Start();
    const auto& places = root.GetComponent<LocationView>()->GetInteractablePlaces();
    ASSERT_EQ(places.size(), 1u);
    EXPECT_EQ(places[0].Get(), bench);
}

TEST_F(UnitPathUse, AUseWalksTheStopsAtTheTrackSpeedAndActsAtThePlaceOnTheWay) {
    Start();
    // Makes the use outlast the whole tour. Left as it is, the use would be complete before the
    // window, as the next test shows.
    ParamOf(*otherBed->Module(), "Comfort").SetValue(3600);
    UnitView& body = Patient();
    Listen(body);
    ASSERT_TRUE(body.TryUse(Usable(otherBed), MoveSpeed::Run));
    ASSERT_TRUE(FramesUntil([&] { return !events.empty(); }, 400)) << "the walk to the slot's place ends";
    EXPECT_FLOAT_EQ(body.AgentSpeed(), 2) << "the tour's speed";
    // Kept for later, because at the window the body's current action is the stop and no longer
    // the use.
    auto* usage = dynamic_cast<Usage*>(body.ActionValue());
    ASSERT_NE(usage, nullptr);
    EXPECT_TRUE(usage->IsActive().Value());

    ASSERT_TRUE(FramesUntil([&] { return IsAtWindow(body); }, 600));
    EXPECT_TRUE(body.ActionValue()->IsActive().Value()) << "the window's activity has no spot: acted at once";
    EXPECT_TRUE(usage->IsActive().Value()) << "the use goes on while the unit stands at the window";
    ASSERT_TRUE(FramesUntil([&] { return !IsAtWindow(body); }, 80)) << "one second without a clip";
    EXPECT_EQ(body.ActionValue(), usage) << "the use is the current action again";
    EXPECT_TRUE(window->RunningActions().empty());

    ASSERT_TRUE(FramesUntil([&] { return events.size() == 4; }, 600));
    EXPECT_EQ(events, (std::vector<std::string>{"use", "at Window", "left Window", "used"}));
    // The last stop is the one at 0.75, so the unit ends there and not at the second anchor.
    EXPECT_LT(glm::distance(PositionOf(body), tour->Waypoints().back().position), 0.2f);
    EXPECT_FALSE(usage->IsActive().Value());
    EXPECT_FLOAT_EQ(body.AgentSpeed(), 4) << "the tour's speed ends with the tour";
}

// A use that completes between two stops does not break off there but ends at the next one. The
// second event being "used" shows that the window was not visited.
TEST_F(UnitPathUse, AUseCompleteHalfwayEndsTheCycleAtTheNextStop) {
    Start();
    UnitView& body = Patient();
    Listen(body);
    ASSERT_TRUE(body.TryUse(Usable(otherBed)));
    ASSERT_TRUE(FramesUntil([&] { return events.size() >= 2; }, 900));
    EXPECT_EQ(events[0], "use");
    EXPECT_EQ(events[1], "used") << "12 game seconds end before the window";
    EXPECT_TRUE(window->RunningActions().empty());
}

// Two speed changes lie on top of each other here. The tour replaced 4 by 2, then the stop
// replaced 2 by its walking speed. Undoing the stop first gives 2 and then 4; the other way round
// the unit would be left at 2.
TEST_F(UnitPathUse, CancellingAtAStopUndoesTheStopBeforeTheUse) {
    WindowSpot();
    Start();
    ParamOf(*otherBed->Module(), "Comfort").SetValue(3600);
    UnitView& body = Patient();
    ASSERT_TRUE(body.TryUse(Usable(otherBed), MoveSpeed::Walk));
    ASSERT_TRUE(FramesUntil([&] { return IsAtWindow(body); }, 900));
    // Taken from the slot's running actions, since the body's current action is the stop.
    auto* usage = dynamic_cast<Usage*>(Usable(otherBed).RunningActions().front());
    ASSERT_NE(usage, nullptr);
    EXPECT_FALSE(body.ActionValue()->IsActive().Value()) << "walking to the window's spot";
    EXPECT_FLOAT_EQ(body.AgentSpeed(), 4 * UnitView::WalkShare) << "the stop's walk at the use's speed";

    body.Cancel();
    EXPECT_FLOAT_EQ(body.AgentSpeed(), 4) << "the stop's speed, then the tour's, are undone in that order";
    EXPECT_EQ(body.ActionValue(), nullptr);
    EXPECT_TRUE(window->RunningActions().empty());
    EXPECT_TRUE(Usable(otherBed).RunningActions().empty());
    // A few more frames show that nothing sets a speed again after the cancel.
    Frames(5);
    EXPECT_FLOAT_EQ(body.AgentSpeed(), 4);
}

}  // namespace
}  // namespace bw::test
