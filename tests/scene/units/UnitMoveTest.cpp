/*
 * Drives units through walks, follows, escorts and carries, and checks what can be seen from
 * outside: events, agent speed, position and flags. A test calls Start(), places its units with
 * Patient(), subscribes and then gives a verb; subscribing comes before the verb because start
 * events are raised inside the call. Frames() and FramesUntil() then advance the scene, and a
 * frame limit turns a walk that does not end into a failed assertion. The callbacks fill vectors
 * in the fixtures, which the tests compare with exact lists, so a surplus event fails as well as a
 * lacking one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "scene/interaction/Moveable.h"
#include "scene/units/UnitBodiesFixture.h"
#include "scene/units/UnitMoveRoutines.h"

namespace bw::test {
namespace {

class UnitMove : public UnitBodiesFixture {
protected:
    // Records the body's go events by the target's name.
    void Listen(UnitView& body) {
        // The callback stores the name and not the pointer, so the lists can be compared with
        // plain strings. Calling this again replaces both handles, so it serves one body per test.
        starting =
            body.OnGoStart.Subscribe([this](engine::SceneObject* at) { starts.push_back(at->Name()); });
        finishing =
            body.OnGoFinish.Subscribe([this](engine::SceneObject* at) { finishes.push_back(at->Name()); });
    }

    std::vector<std::string> starts;
    std::vector<std::string> finishes;
    // Declared after the vectors, so the handles are destroyed before the lists that their
    // callbacks write to.
    engine::Subscription starting;
    engine::Subscription finishing;
};

// One way of giving a walk. The target is a function and not a pointer because the table is built
// once, before a fixture with its modules and body exists.
struct GoCase {
    const char* name;
    std::function<void(UnitBodiesFixture&, UnitView& body)> verb;
    // The module the walk goes to.
    std::function<ModuleView*(UnitBodiesFixture&, UnitView& body)> target;
    // The agent's speed while walking (the template's is 4, the speed param is set to 6).
    float speed;
};

class UnitGoForms : public UnitMove, public testing::WithParamInterface<GoCase> {};

// An unknown name marks the test as failed, with the name in the message, but does not stop it:
// the caller still gets the pointer.
const ModuleId* Kind(const char* name) {
    const ModuleId* id = nullptr;
    EXPECT_TRUE(ModuleIds::TryGet(name, id)) << name;
    return id;
}

ModuleView* BedView(UnitBodiesFixture& f, UnitView&) {
    return f.bed;
}
ModuleView* FarBedView(UnitBodiesFixture& f, UnitView&) {
    return f.farBed;
}
// Home depends on the body and not on the fixture, which is why the target functions take both.
ModuleView* HomeView(UnitBodiesFixture&, UnitView& b) {
    return b.HomeModule();
}

// Run takes the speed param's 6, Walk scales the agent's own 4 by WalkShare, Stay is a fixed
// constant, and a verb without a speed leaves the 4 as it is. Setting the param to 6 and not 4 is
// what tells Run from an unchanged speed.
const GoCase GoCases[] = {
    {"ByKindNearest", [](auto&, UnitView& b) { b.Go(Kind("Bed")); }, BedView, 4},
    {"ByKindRunning", [](auto&, UnitView& b) { b.Go(Kind("Bed"), MoveSpeed::Run); }, BedView, 6},
    {"ToAViewRoundTheWall", [](auto& f, UnitView& b) { b.Go(f.farBed); }, FarBedView, 4},
    {"ToAViewWalking", [](auto& f, UnitView& b) { b.Go(f.farBed, MoveSpeed::Walk); }, FarBedView,
     4 * UnitView::WalkShare},
    {"HomeStanding", [](auto&, UnitView& b) { b.GoHome(MoveSpeed::Stay); }, HomeView, UnitView::StaySpeed},
    {"Home", [](auto&, UnitView& b) { b.GoHome(); }, HomeView, 4},
};

TEST_P(UnitGoForms, WalkToTheirTargetAndFinishThereAtTheSpeedTheyAsk) {
    const GoCase& c = GetParam();
    Start();
    UnitView& body = Patient({2, 0, 6});
    body.SpeedParam()->SetValue(6);
    Listen(body);
    // Resolved before the verb is given, so that the expectation does not depend on what the verb
    // does to the body.
    ModuleView* target = c.target(*this, body);
    ASSERT_NE(target, nullptr);
    const std::string name = target->Object().Name();
    c.verb(*this, body);
    EXPECT_EQ(starts, std::vector<std::string>{name}) << "the walk starts at once";
    EXPECT_FLOAT_EQ(body.AgentSpeed(), c.speed);
    // A standing unit keeps its path but hardly moves: it is not waited for.
    if (c.speed == UnitView::StaySpeed) return;

    ASSERT_TRUE(FramesUntil([&] { return !finishes.empty(); }, 900)) << "every walk ends";
    EXPECT_EQ(finishes, std::vector<std::string>{name});
    EXPECT_TRUE(body.IsInside(target)) << "on a free floor point of the module";
    EXPECT_FLOAT_EQ(body.AgentSpeed(), 4) << "the walk's speed ends with it";
}

INSTANTIATE_TEST_SUITE_P(Forms, UnitGoForms, testing::ValuesIn(GoCases),
                         [](const auto& info) { return std::string(info.param.name); });

// From (16, 0, 8) the far bed comes first, although a way to it may lead round the wall. The size
// is asserted first because the lines after it index the list. A kind with no module in the scene
// gives an empty list, not a failure.
TEST_F(UnitMove, NearestIsByStraightDistance) {
    Start();
    UnitView& body = Patient({16, 0, 8});
    const std::vector<ModuleView*> beds = UnitMoveRoutines::Nearest(body, Kind("Bed"));
    ASSERT_EQ(beds.size(), 3u);
    EXPECT_EQ(beds[0], farBed);
    EXPECT_EQ(beds[1], otherBed);
    EXPECT_TRUE(UnitMoveRoutines::Nearest(body, Kind("Kitchen")).empty());
}

// True replaces the running walk by another verb, false cancels it outright. Both must leave the
// same speed behind.
class UnitGoCancel : public UnitMove, public testing::WithParamInterface<bool> {};

TEST_P(UnitGoCancel, RestoresTheSpeedAtOnceAndRaisesNoFinish) {
    const bool byVerb = GetParam();
    Start();
    UnitView& body = Patient();
    body.SpeedParam()->SetValue(6);
    Listen(body);
    // The walk starts from a changed speed on purpose. The agent goes from 4 to the walking speed,
    // then to 6 for the run, and must come back to the walking speed; code that reset it to the
    // template's 4 would fail here.
    body.SetMoveSpeed(MoveSpeed::Walk);
    const float speed = body.AgentSpeed();
    body.Go(farBed, MoveSpeed::Run);
    EXPECT_FLOAT_EQ(body.AgentSpeed(), 6);
    Frames(10);
    ASSERT_TRUE(finishes.empty()) << "still walking";
    if (byVerb) {
        // Unchanged keeps the new use from setting a speed of its own, which would hide whether
        // the old one was restored.
        ASSERT_TRUE(body.TryUse(Usable(otherBed), MoveSpeed::Unchanged));
    } else {
        body.Cancel();
    }
    EXPECT_FLOAT_EQ(body.AgentSpeed(), speed) << "the speed is back before anything else starts";
    // Leaves time for a late finish event of the dropped walk to show up.
    Frames(200);
    EXPECT_TRUE(finishes.empty());
    EXPECT_FALSE(body.IsInside(farBed));
    if (!byVerb) {
        // Checked for Cancel() alone, since after the other verb the agent has a new destination
        // to walk to.
        engine::NavAgent* agent = body.Agent()->Agent();
        EXPECT_LT(glm::distance(agent->Destination(), agent->NextPosition()), 0.1f) << "it stops where it is";
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, UnitGoCancel, testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "ByVerb" : "ByCancel"); });

// A verb looks for its target before it ends the current behaviour. If it cancelled first, one of
// these four calls would stop the walk and the single finish at Bed_1 would not come.
TEST_F(UnitMove, AVerbThatFindsNothingLeavesTheWalkRunning) {
    Start();
    UnitView& body = Patient();
    Listen(body);
    body.Go(farBed);
    Frames(5);
    body.Go(Kind("Kitchen"));
    // The cast picks the overload: a bare nullptr would fit the one taking a module kind too.
    body.Go(static_cast<ModuleView*>(nullptr));
    body.Follow(nullptr);
    EXPECT_FALSE(body.TryQueue(Kind("Room")));
    ASSERT_TRUE(FramesUntil([&] { return !finishes.empty(); }, 900));
    EXPECT_EQ(finishes, std::vector<std::string>{"Bed_1"});
}

TEST_F(UnitMove, TheAwaitableWalkSaysWhetherItArrivedAndWhyNot) {
    Start();
    UnitView& body = Patient();
    Listen(body);
    engine::SceneObject& spot = world.CreateObject("Spot", &root);
    spot.GetTransform().SetPosition({6, 0, 8});
    // The offset is added to the target's position: (6, 0, 8) and (1, 0, -1) give the point (7, 0,
    // 7) checked below.
    engine::Task<bool> walk = body.GoAsync(&spot, {1, 0, -1}, MoveSpeed::Run);
    ASSERT_TRUE(FramesUntil([&] { return walk.IsDone(); }, 600));
    EXPECT_TRUE(walk.Result());
    EXPECT_LT(glm::distance(PositionOf(body), glm::vec3(7, 0, 7)), 0.01f) << "at the point in the space";
    EXPECT_EQ(finishes, std::vector<std::string>{"Spot"});

    // The island at x 25 to 30 has no way to it: the walk ends by the path, without waiting for a time.
    spot.GetTransform().SetPosition({27, 0, 2});
    // The limit of 60 frames is a tenth of that for the first walk, so waiting out a long time
    // would fail. A lost walk still raises its start, hence two starts and one finish, and its
    // running speed is undone just as after an arrival.
    engine::Task<bool> lost = body.GoAsync(&spot, {}, MoveSpeed::Run);
    ASSERT_TRUE(FramesUntil([&] { return lost.IsDone(); }, 60));
    EXPECT_FALSE(lost.Result());
    EXPECT_EQ(finishes.size(), 1u) << "no finish without arrival";
    EXPECT_EQ(starts.size(), 2u);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "cannot reach"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "did not reach Spot"));
    EXPECT_FLOAT_EQ(body.AgentSpeed(), 4);

    // With no target the task is already done when the call returns, so no frame is run before
    // looking at it.
    engine::Task<bool> none = body.GoAsync(nullptr, {}, MoveSpeed::Run);
    ASSERT_TRUE(none.IsDone());
    EXPECT_FALSE(none.Result());
}

TEST_F(UnitMove, AFollowerKeepsToTheFollowedUnitsSideUntilItsNextBehaviour) {
    Start();
    UnitView& follower = Patient();
    UnitView& walker = Patient({2, 0, 4});
    follower.Follow(&walker);
    walker.Go(farBed);
    Frames(400);
    const engine::NavAgent* a = follower.Agent()->Agent();
    const engine::NavAgent* b = walker.Agent()->Agent();
    // The distance at which the two agents would just stand beside each other. NearShare and
    // FarShare scale it into two bounds, so near and far are judged relative to the agents' size
    // and not by fixed lengths.
    const float reach = a->Radius() + b->Radius() + a->StoppingDistance();
    EXPECT_TRUE(walker.IsInside(farBed));
    EXPECT_LT(glm::distance(PositionOf(follower), PositionOf(walker)), reach * UnitMoveRoutines::NearShare)
        << "round the wall behind it";
    EXPECT_FALSE(follower.IsFollowing().Value().has_value()) << "plain following sets no flags";

    // The same walker now serves as the counter-check: with the follow cancelled, its way back to
    // the first bed must open the gap.
    follower.Cancel();
    walker.Go(bed);
    Frames(400);
    EXPECT_GT(glm::distance(PositionOf(follower), PositionOf(walker)), reach * UnitMoveRoutines::FarShare);
}

// In an escort the led unit walks to the module while the leader follows it, yet the finish event
// comes from the leader. They start 6 apart, so the leader first has to catch up at its running
// speed of 6.
TEST_F(UnitMove, AnEscortLeadsTheOtherUnitWaitingForItsLeaderAndRestoresBothSpeeds) {
    Start();
    UnitView& leader = Patient({2, 0, 2});
    UnitView& led = Patient({2, 0, 8});
    leader.SpeedParam()->SetValue(6);
    Listen(leader);
    std::vector<bool> followed;
    // An unset flag would be recorded as false too, so the list tells near from not near but not
    // unset from false.
    const engine::Subscription watch = led.IsFollowed().OnChanged().Subscribe(
        [&](const std::optional<bool>& value) { followed.push_back(value.value_or(false)); });
    leader.Go(farBed, &led, MoveSpeed::Walk);
    EXPECT_FLOAT_EQ(leader.AgentSpeed(), leader.SpeedParam()->Value()) << "the leader runs to the led unit";
    EXPECT_EQ(followed, std::vector<bool>{false}) << "from unset to not yet near";
    EXPECT_TRUE(starts.empty()) << "the leader's own walk is a follow";

    ASSERT_TRUE(FramesUntil([&] { return !finishes.empty(); }, 1200)) << "the led unit arrives";
    EXPECT_EQ(finishes, std::vector<std::string>{"Bed_1"});
    EXPECT_TRUE(led.IsInside(farBed));
    ASSERT_FALSE(followed.size() < 2);
    EXPECT_TRUE(followed[1]) << "near once the leader came";
    // Both sides hold the same state: the leader's flag must equal the last value seen on the led
    // unit.
    EXPECT_EQ(leader.IsFollowing().Value(), std::optional<bool>(followed.back()));
    EXPECT_FLOAT_EQ(leader.AgentSpeed(), 4) << "the leader's run ends with the escort";
    EXPECT_FLOAT_EQ(led.AgentSpeed(), 4) << "and the led unit's speed is back";
}

TEST_F(UnitMove, AnEscortWhoseLeaderFallsBehindMakesTheLedUnitStay) {
    Start();
    UnitView& leader = Patient({2, 0, 2});
    UnitView& led = Patient({3, 0, 2});
    leader.SpeedParam()->SetValue(6);
    leader.Go(farBed, &led, MoveSpeed::Walk);
    // Waiting for true first matters: the flag starts as false, so the wait for false below would
    // otherwise be met before the leader had fallen behind.
    ASSERT_TRUE(FramesUntil([&] { return led.IsFollowed().Value() == std::optional<bool>(true); }, 30));
    // The leader is held back: its agent is put far from the led unit.
    leader.Agent()->Agent()->Warp({2, 0, 9});
    ASSERT_TRUE(FramesUntil([&] { return led.IsFollowed().Value() == std::optional<bool>(false); }, 5));
    EXPECT_FLOAT_EQ(led.AgentSpeed(), UnitView::StaySpeed) << "the led unit waits";
    EXPECT_FLOAT_EQ(leader.AgentSpeed(), leader.SpeedParam()->Value()) << "and its leader runs";
    ASSERT_TRUE(FramesUntil([&] { return led.IsFollowed().Value() == std::optional<bool>(true); }, 300));
    EXPECT_FLOAT_EQ(led.AgentSpeed(), 4 * UnitView::WalkShare) << "both walk on together";
}

}  // namespace
}  // namespace bw::test

namespace bw::test {
namespace {

class UnitCarry : public UnitMove {
protected:
    // A movable object whose box stands at `from`, grabbed from a step in front of it, carried at speed 2.
    Moveable& Trolley(const char* name, glm::vec3 from, glm::vec3 to) {
        engine::SceneObject& object = world.CreateObject(name, &root);
        object.GetTransform().SetPosition(from);
        auto& moveable = object.AddComponent<Moveable>();
        // The list gets its size before the reference is taken, because growing it later would
        // leave the reference dangling.
        moveable.activities.resize(1);
        MoveableActionInfo& activity = moveable.activities[0];
        auto node = [&](const char* what, glm::vec3 at) {
            engine::SceneObject& child = world.CreateObject(what, &object);
            child.GetTransform().SetPosition(at);
            return engine::Handle<engine::SceneObject>(child);
        };
        activity.place = node("Grip", from - glm::vec3(0, 0, 1));
        activity.object = node("Box", from);
        activity.from = node("From", from);
        activity.to = node("To", to);
        activity.speed = 2;
        activity.threshold = 1;
        root.GetComponent<LocationView>()->Register(&moveable);
        return moveable;
    }
    void ListenCarry(UnitView& body) {
        carryStarting = body.OnMoveStart.Subscribe([this](Moveable* m) { carries.push_back(m); });
        carryFinishing = body.OnMoveFinish.Subscribe([this](Moveable* m) { carried.push_back(m); });
    }

    // Despite the similar names, the first list holds the carries that began and the second those
    // that finished.
    std::vector<Moveable*> carries;
    std::vector<Moveable*> carried;
    engine::Subscription carryStarting;
    engine::Subscription carryFinishing;
};

// The name matches without regard to case and also in part, so "TROLLEY" finds both trolleys but
// not the crate. The flag gives the direction: false carries to the end, true back to the start.
TEST_F(UnitCarry, TheNearestMatchingObjectThatCanGoThatWayIsCarriedToItsEndAtItsOwnSpeed) {
    Start();
    Moveable& nearer = Trolley("Trolley_A", {5, 0, 4}, {2, 0, 8});
    Moveable& farther = Trolley("trolley_B", {8, 0, 5}, {8, 0, 8});
    Trolley("Crate", {3, 0, 3}, {3, 0, 6});
    UnitView& body = Patient();
    ListenCarry(body);
    ASSERT_TRUE(body.TryMove("TROLLEY", false));
    EXPECT_EQ(carries, std::vector<Moveable*>{&nearer});
    // The start event comes at once, but the action becomes active later, and the object's speed
    // is read one frame after that.
    ASSERT_TRUE(FramesUntil([&] { return body.ActionValue() && body.ActionValue()->IsActive().Value(); }));
    Frame();
    EXPECT_FLOAT_EQ(body.AgentSpeed(), 2) << "the object's speed while carrying";
    ASSERT_TRUE(FramesUntil([&] { return !carried.empty(); }, 900));
    EXPECT_EQ(carried, std::vector<Moveable*>{&nearer});
    EXPECT_TRUE(nearer.IsDelivered());
    EXPECT_FLOAT_EQ(body.AgentSpeed(), 4);
    EXPECT_EQ(body.ActionValue(), nullptr) << "the carry has ended";

    ASSERT_TRUE(body.TryMove("trolley", false)) << "the nearer one is at its end: the farther one goes";
    EXPECT_EQ(carries.back(), &farther);
    body.Cancel();
    EXPECT_EQ(body.ActionValue(), nullptr);
    // Direction decides here, not the name: a delivered trolley has no way forward left, yet it
    // can go back.
    EXPECT_FALSE(body.TryMove("Trolley_A", false));
    EXPECT_TRUE(body.TryMove("Trolley_A", true)) << "back to its start";
    EXPECT_FALSE(body.TryMove("Nothing", true));
}

}  // namespace
}  // namespace bw::test
