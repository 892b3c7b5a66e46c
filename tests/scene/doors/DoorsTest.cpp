/*
 * Moves colliders and unit bodies in and out of trigger zones and checks what the zones do:
 * tweened doors, animator doors, isolation doors and triggers that set shader values. A zone is
 * made asleep, gets its door and its settings, and is then switched on; bodies are moved by
 * setting their position, and a few frames let the physics report who entered or left. A tweened
 * door is judged by where its leaf stands and by its count, an animator door by its boolean
 * parameter. The isolation rule is also asked directly, without any physics.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/log/ScopedCapture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/tween/TweenManager.h"
#include "engine/world/SpriteRenderer.h"
#include "logic/schedule/JobController.h"
#include "scene/DayCycleRendererController.h"
#include "scene/ParameterAnimator.h"
#include "scene/doors/Door.h"
#include "scene/doors/DoorTween.h"
#include "scene/environment/DayCycleRenderTrigger.h"
#include "scene/units/FatalUnitsRemovalView.h"
#include "scene/units/UnitBodiesFixture.h"
#include "scene/units/VisitingView.h"

namespace bw::test {
namespace {

// A positive angle turns +z towards +x. So 90 degrees makes a body facing +z face +x, and -90
// turns the x axis onto +z.
glm::quat Yaw(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 1.0f, 0.0f));
}

// Doors in the units' scene: zones on the floor that bodies (or plain colliders) walk through.
class Doors : public UnitBodiesFixture {
protected:
    // The tween manager is provided from the start, so every door in these tests can animate over
    // time.
    Doors() { providedTweens = world.Services().Provide(tweens); }
    engine::SceneObject& Zone(const char* name, glm::vec3 at, float yaw = 0) {
        // Made inactive: its collider listens once its door is on it.
        engine::SceneObject& object = world.CreateObject(name, &root);
        object.SetActive(false);
        object.GetTransform().SetPosition(at);
        object.GetTransform().SetRotation(Yaw(yaw));
        auto& box = object.AddComponent<engine::BoxCollider>();
        // Reaches one unit from the centre along x and z. Walkers of radius 0.3 waiting ten units
        // away are well outside.
        box.size = {2, 1, 2};
        box.isTrigger = true;
        return object;
    }
    engine::SceneObject& Walker(const char* name, glm::vec3 at) {
        engine::SceneObject& object = world.CreateObject(name, &root);
        object.GetTransform().SetPosition(at);
        object.AddComponent<engine::CircleCollider>().radius = 0.3f;
        return object;
    }
    // Open puts the leaf at z = 1; the closing placement gets only a duration, so its position
    // stays at the default, z = 0. Both moves take 0.2 seconds. The zone is switched on last, when
    // the door has its leaf and its numbers.
    TweenDoor& Tweened(engine::SceneObject& zone) {
        auto& door = zone.AddComponent<TweenDoor>();
        engine::SceneObject& leaf = world.CreateObject("Leaf", &zone);
        door.door = engine::Handle<engine::SceneObject>(leaf);
        door.openTransformData.position = {0, 0, 1};
        door.openTransformData.eulerAngle = {0, 90, 0};
        door.openTransformData.duration = 0.2f;
        door.closeTransformData.duration = 0.2f;
        zone.SetActive(true);
        return door;
    }
    static glm::vec3 LeafAt(const TweenDoor& door) { return door.door.Get()->GetTransform().LocalPosition(); }
    // Runs the clock on until a job runs; its id then serves as the isolation job.
    const JobId* RunningJob() {
        // At most 200 skips of ten minutes, a little over 33 hours, so a whole day's schedule gets
        // its chance. The tick after each skip lets the clock start the jobs that are due.
        for (int i = 0; i < 200 && clock->ActiveJobs().empty(); ++i) {
            clock->Skip(engine::TimeSpan::FromMinutes(10));
            clock->FixedTick();
        }
        EXPECT_FALSE(clock->ActiveJobs().empty());
        return clock->ActiveJobs().empty() ? nullptr : clock->ActiveJobs().front()->Info().Id();
    }
    UnitView& Body(const char* unit, glm::vec3 at) {
        UnitController* added = units->Add(Unit(unit), true);
        UnitView* body = nullptr;
        // These are EXPECTs because a fatal assertion cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(added && unitsView->TryGet(*added, body));
        Frame();
        EXPECT_TRUE(body && body->TrySpawn(at));
        // A frame after the spawn lets the body settle in its place before the caller moves it or
        // counts it.
        Frame();
        return *body;
    }

    engine::TweenManager tweens{frames.loop};
    engine::Subscription providedTweens;
};

TEST_F(Doors, ATweenedDoorStaysOpenUntilTheLastColliderHasLeft) {
    Start();
    TweenDoor& door = Tweened(Zone("Gate", {20, 0, 20}));
    engine::SceneObject& first = Walker("First", {30, 0, 20});
    engine::SceneObject& second = Walker("Second", {30, 0, 21});
    Frame();
    first.GetTransform().SetPosition({20, 0, 20});
    // Half a unit from the first walker and still inside the zone, which ends one unit from its
    // centre.
    second.GetTransform().SetPosition({20, 0, 20.5f});
    Frames(20);
    EXPECT_EQ(door.ActiveCount(), 2u);
    EXPECT_NEAR(LeafAt(door).z, 1, 1e-4) << "open";
    // The count falls from 2 to 1, which must not start the closing; only the fall to 0 does.
    first.GetTransform().SetPosition({30, 0, 20});
    Frames(20);
    EXPECT_NEAR(LeafAt(door).z, 1, 1e-4) << "one is still inside";
    second.GetTransform().SetPosition({30, 0, 21});
    Frames(20);
    EXPECT_EQ(door.ActiveCount(), 0u);
    EXPECT_NEAR(LeafAt(door).z, 0, 1e-4) << "closed";
}

TEST_F(Doors, ACloseThatStartsHalfwayTurnsTheLeafBackFromWhereItIs) {
    Start();
    TweenDoor& door = Tweened(Zone("Gate", {20, 0, 20}));
    engine::SceneObject& walker = Walker("Walker", {30, 0, 20});
    Frame();
    walker.GetTransform().SetPosition({20, 0, 20});
    // Few enough frames to catch the leaf on its way. The two assertions below stop the test if it
    // has not started or has already arrived, since the rest would then prove nothing.
    Frames(4);
    const float halfway = LeafAt(door).z;
    ASSERT_GT(halfway, 0.05f);
    ASSERT_LT(halfway, 0.95f);
    walker.GetTransform().SetPosition({30, 0, 20});
    Frame();
    // Closing from the fully open placement would put the leaf near z = 1 in this first frame. It
    // may only stay or move back.
    EXPECT_LE(LeafAt(door).z, halfway + 1e-4) << "no jump to the open placement";
    Frames(20);
    EXPECT_NEAR(LeafAt(door).z, 0, 1e-4);
}

TEST_F(Doors, ACollidersSwitchedOffOrDestroyedInsideLeaveTheZone) {
    Start();
    TweenDoor& door = Tweened(Zone("Gate", {20, 0, 20}));
    engine::SceneObject& switched = Walker("Switched off", {30, 0, 20});
    engine::SceneObject& destroyed = Walker("Destroyed", {30, 0, 21});
    Frame();
    switched.GetTransform().SetPosition({20, 0, 20});
    destroyed.GetTransform().SetPosition({20, 0, 20.5f});
    Frames(20);
    ASSERT_EQ(door.ActiveCount(), 2u);
    // Neither collider moves out of the zone, so the door can learn of their leaving only from the
    // switching off and the destruction.
    switched.SetActive(false);  // as the body of a dead patient is
    world.Destroy(destroyed);
    Frames(20);
    EXPECT_EQ(door.ActiveCount(), 0u);
    EXPECT_NEAR(LeafAt(door).z, 0, 1e-4) << "closed again";
}

// The bodies that the hearse and the visitors' bus switch off, standing in a door's zone (with a collider,
// as the shipped bodies have): the dead, laid still with every part off, leaves the zone; a leaving
// visitor keeps its collider with what walks and shows it, and holds the door open until it walks out.
TEST_F(Doors, ADeadBodyLaidStillInsideLeavesWhileALeavingVisitorHoldsTheDoorUntilItWalksOut) {
    Start();
    TweenDoor& door = Tweened(Zone("Gate", {5, 0, 5}));
    UnitView& dead = Body("Patient", {5, 0, 5});
    UnitView& visitor = Body("Patient", {5.4f, 0, 5});
    // The colliders are added when the bodies already stand in the zone, so the door has to notice
    // them without any movement.
    for (UnitView* body : {&dead, &visitor})
        body->Object().AddComponent<engine::CircleCollider>().radius = 0.3f;
    Frames(20);
    ASSERT_EQ(door.ActiveCount(), 2u);
    FatalUnitsRemovalView::LayStill(dead);
    // Switches off what a leaving visitor does not keep. The collider passes the check and stays
    // on, which is why the door goes on counting this body.
    for (engine::Component* component : visitor.Object().GetComponents<engine::Component>()) {
        if (!VisitingView::KeptWhileLeaving(*component)) component->SetEnabled(false);
    }
    Frames(20);
    EXPECT_EQ(door.ActiveCount(), 1u) << "the dead has left";
    EXPECT_NEAR(LeafAt(door).z, 1, 1e-4) << "open for the visitor";
    engine::NavAgent* walker = visitor.Object().GetComponent<engine::NavMeshAgent>()->Agent();
    ASSERT_NE(walker, nullptr);
    // Moved through its agent, which is still switched on and steers the body. The target is three
    // units from the door along both axes, so clearly outside.
    ASSERT_TRUE(walker->Warp({8, 0, 8}));
    Frames(20);
    EXPECT_EQ(door.ActiveCount(), 0u);
    EXPECT_NEAR(LeafAt(door).z, 0, 1e-4) << "closed behind it";
}

TEST_F(Doors, AnAnimatorDoorClosesAsSoonAsAnyColliderLeaves) {
    Start();
    engine::SceneObject& zone = Zone("Door", {20, 0, 20});
    // The controller has to know the parameter that the door sets; no clips are needed to read it
    // back.
    engine::Animator& animator = ParameterAnimator(zone.AddComponent<engine::Animator>(), {Door::ParamOpen});
    zone.AddComponent<Door>();
    zone.SetActive(true);
    engine::SceneObject& first = Walker("First", {30, 0, 20});
    engine::SceneObject& second = Walker("Second", {30, 0, 21});
    Frame();
    first.GetTransform().SetPosition({20, 0, 20});
    second.GetTransform().SetPosition({20, 0, 20.5f});
    Frames(2);
    EXPECT_TRUE(animator.GetBool(Door::ParamOpen));
    // The second walker is still inside. Unlike the tweened door, this one keeps no count and
    // closes at the first exit.
    first.GetTransform().SetPosition({30, 0, 20});
    Frames(2);
    EXPECT_FALSE(animator.GetBool(Door::ParamOpen)) << "no count";
}

TEST_F(Doors, DoorsWithoutTheirPartsStayInertWithOneLineNamingThem) {
    Start();
    engine::ScopedCapture capture;
    engine::SceneObject& plain = Zone("Door Without Animator", {20, 0, 20});
    plain.AddComponent<Door>();
    plain.SetActive(true);
    engine::SceneObject& gate = Zone("Gate Without Leaf", {20, 0, 25});
    // Only the leaf is absent here; the door component itself is present and receives the
    // crossings.
    auto& leafless = gate.AddComponent<TweenDoor>();
    gate.SetActive(true);
    engine::SceneObject& walker = Walker("Walker", {30, 0, 20});
    Frame();
    // Crosses the first door once and the gate twice, with a way out in between, so a door that
    // complained at every crossing would log more than one line.
    for (glm::vec3 at : {glm::vec3{20, 0, 20}, glm::vec3{20, 0, 25}, glm::vec3{30, 0, 20},
                         glm::vec3{20, 0, 25}, glm::vec3{30, 0, 20}}) {
        walker.GetTransform().SetPosition(at);
        Frames(2);
    }
    EXPECT_EQ(capture->Count(engine::LogLevel::Warning, "Door Without Animator"), 1u);
    EXPECT_EQ(capture->Count(engine::LogLevel::Warning, "Gate Without Leaf"), 1u);
    EXPECT_EQ(leafless.Running(), nullptr);
}

TEST_F(Doors, IsolationDoorsLetUnitsPassOnlyTheWayTheirGroupMayAlongEitherFloorAxis) {
    Start();
    struct Row {
        const char* name;
        const char* unit;
        // At 1 the body stands on the exiting side, at -1 on the entering side.
        float side;    // along the door's right axis, from the door
        // At 0 it faces along the right axis, at 180 against it. So side -1 with 0, and side 1
        // with 180, both face the door; the other pairs walk away and are refused even to staff
        // while the isolation job runs.
        float facing;  // the body's yaw relative to the door's right axis
        bool isolating;
        bool allowed;
    };
    const std::vector<Row> rows = {
        {"no isolation job: a patient walking out", "Patient", 1, 180, false, true},
        {"no isolation job: a patient walking in", "Patient", -1, 0, false, true},
        {"a patient walking in is outside the entering group", "Patient", -1, 0, true, false},
        {"a cook, of a group below staff, walking in", "Chef", -1, 0, true, true},
        {"a chef on the entering side walking away", "Chef", -1, 180, true, false},
        {"a chef on the exiting side facing along the right axis", "Chef", 1, 0, true, false},
        {"a chef on the exiting side walking out", "Chef", 1, 180, true, true},
        {"a patient on the exiting side walking out", "Patient", 1, 180, true, false},
    };
    UnitView& patient = Body("Patient", {2, 0, 2});
    UnitView& chef = Body("Chef", {3, 0, 3});
    const JobId* job = RunningJob();
    const JobId* otherJob = nullptr;
    for (const auto& scheduled : clock->Schedule()) {
        // Any scheduled job but the running one will do: a rule that names it does not see its
        // isolation as begun.
        if (scheduled->Id() != job) otherJob = scheduled->Id();
    }
    ASSERT_NE(otherJob, nullptr);
    // The door's right axis runs along x (yaw 0) or along z (yaw -90: x turns onto +z).
    for (const float doorYaw : {0.0f, -90.0f}) {
        engine::SceneObject& zone = Zone("Isolation", {5, 0, 5}, doorYaw);
        zone.SetActive(true);
        const glm::vec3 right = Yaw(doorYaw) * glm::vec3(1, 0, 0);
        IsolationRule rule;
        // Both directions ask for the same group. The chef passes although its own group lies
        // below this one, so the rule has to look up through the parent groups.
        rule.groupCanEnter = Group("Staff");
        rule.groupCanExit = Group("Staff");
        rule.Inject(*sceneScope);
        for (const Row& row : rows) {
            rule.isolationJobId = row.isolating ? job : otherJob;
            UnitView& body = std::string(row.unit) == "Patient" ? patient : chef;
            body.Object().GetTransform().SetPosition(zone.GetTransform().Position() + right * row.side);
            // A body faces +z when unturned, so 90 degrees line it up with the right axis of an
            // unturned door. For the door at -90 the sum is 0 and the body faces +z, which is that
            // door's right axis.
            body.Object().GetTransform().SetRotation(Yaw(doorYaw + 90 + row.facing));
            EXPECT_EQ(rule.Allows(zone, body.Object()), row.allowed) << row.name << ", door yaw " << doorYaw;
        }
        // Removed so that the zone of the next yaw does not share its place with this one.
        world.Destroy(zone);
    }
}

TEST_F(Doors, ATweenedIsolationDoorNeitherOpensForNorCountsARefusedUnit) {
    Start();
    UnitView& patient = Body("Patient", {2, 0, 2});
    patient.Object().AddComponent<engine::CircleCollider>().radius = 0.3f;
    engine::SceneObject& zone = Zone("Isolation", {8, 0, 5});
    auto& door = zone.AddComponent<TweenIsolationDoor>();
    engine::SceneObject& leaf = world.CreateObject("Leaf", &zone);
    door.door = engine::Handle<engine::SceneObject>(leaf);
    door.openTransformData.position = {0, 0, 1};
    door.rule.groupCanEnter = Group("Staff");
    door.rule.groupCanExit = Group("Staff");
    // With the isolation job running, a patient belongs to neither permitted group, whichever way
    // it faces.
    door.rule.isolationJobId = RunningJob();
    door.Inject(*sceneScope);
    zone.SetActive(true);
    Frame();
    // Taken out of the scene and spawned again right in the doorway, so that it appears inside the
    // zone.
    patient.SetSpawned(false);
    ASSERT_TRUE(patient.TrySpawn({8, 0, 5}));
    Frames(20);
    // A refused unit must not be counted on entering, or the door would open for it and wait for
    // it to leave.
    EXPECT_EQ(door.ActiveCount(), 0u);
    EXPECT_NEAR(leaf.GetTransform().LocalPosition().z, 0, 1e-4);
}

TEST_F(Doors, RendererTriggersSetTheShaderValuesOfBodiesWalkingThroughAndSkipBodiesBeingDestroyed) {
    Start();
    engine::SceneObject& porch = Zone("Porch", {20, 0, 20});
    auto& zone = porch.AddComponent<DayCycleRenderTrigger>();
    porch.SetActive(true);
    // Set after the zone woke; the trigger reads the values when a body crosses it, not when it
    // starts.
    zone.EnterProperties = {{"_Shadow", 1}};
    zone.ExitProperties = {{"_Shadow", 0}, {"_Unlisted", 5}};
    auto make = [this](const char* name) {
        engine::SceneObject& body = world.CreateObject(name, &root);
        body.GetTransform().SetPosition({25, 0, 20});
        body.AddComponent<engine::CircleCollider>().radius = 0.3f;
        auto& sprite = body.AddComponent<engine::SpriteRenderer>();
        auto& controller = body.AddComponent<DayCycleRendererController>();
        // The controller passes on only the keys listed for a renderer. Here that is "_Shadow",
        // which starts at 0.
        controller.rendererDatas.resize(1);
        controller.rendererDatas[0].renderer = engine::Handle<engine::Renderer>(sprite);
        controller.rendererDatas[0].properties = {{"_Shadow", 0}};
        return &sprite;
    };
    engine::SpriteRenderer* walker = make("Walker");
    engine::SpriteRenderer* doomed = make("Doomed");
    Frames(2);
    walker->Object().GetTransform().SetPosition({20, 0, 20});
    doomed->Object().GetTransform().SetPosition({20, 0, 20});
    Frames(2);
    // The fallback of -1 tells a missing value apart from a real 0, which matters for the check
    // after the exit.
    EXPECT_FLOAT_EQ(walker->GetPropertyBlock().FindFloat("_Shadow").value_or(-1), 1);
    EXPECT_FLOAT_EQ(doomed->GetPropertyBlock().FindFloat("_Shadow").value_or(-1), 1);
    // The sprite goes with its object, so this pointer is not used again below.
    world.Destroy(doomed->Object());
    Frames(2);  // its exit reaches the trigger while the body is being destroyed
    // The surviving body has to get its exit value even after the other one vanished inside the
    // zone.
    walker->Object().GetTransform().SetPosition({25, 0, 20});
    Frames(2);
    EXPECT_FLOAT_EQ(walker->GetPropertyBlock().FindFloat("_Shadow").value_or(-1), 0);
    EXPECT_FALSE(walker->GetPropertyBlock().FindFloat("_Unlisted").has_value())
        << "a key the renderer does not list";
}

}  // namespace
}  // namespace bw::test
