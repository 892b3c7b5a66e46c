#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/loop/FrameLoop.h"
#include "engine/loop/ManualClock.h"
#include "engine/objects/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/ITriggerListener.h"
#include "engine/physics/ScenePhysics.h"

using namespace bw::engine;

namespace {

// Writes "Object.listener enter|exit Other" for every trigger message it receives.
struct Recorder : Component, ITriggerListener {
    std::vector<std::string>* log = nullptr;
    std::string name;
    void OnTriggerEnter(Collider& other) override { Write("enter", other); }
    void OnTriggerExit(Collider& other) override { Write("exit", other); }
    void Write(const char* what, Collider& other) {
        log->push_back(Object().Name() + "." + name + " " + what + " " + other.Object().Name());
    }
};

class ColliderTest : public testing::Test {
protected:
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            clock.Advance(0.02);
            loop.RunFrame();
        }
    }
    void Listen(SceneObject& object, std::string name) {
        auto& recorder = object.AddComponent<Recorder>();
        recorder.log = &log;
        recorder.name = std::move(name);
    }
    // A 4 x 4 trigger room at the origin with two listeners; built as a template builds its objects, so
    // that the colliders enter the world with their fields.
    SceneObject& Room() {
        SceneObject& room = world.BeginConstruction("Room", nullptr);
        auto& box = room.AddComponent<BoxCollider>();
        box.size = {4, 1, 4};
        box.isTrigger = true;
        Listen(room, "a");
        Listen(room, "b");
        world.FinishConstruction(room);
        return room;
    }
    SceneObject& Visitor(glm::vec3 at) {
        SceneObject& visitor = world.BeginConstruction("Visitor", nullptr);
        visitor.GetTransform().SetPosition(at);
        visitor.AddComponent<CircleCollider>().radius = 0.5f;
        Listen(visitor, "a");
        world.FinishConstruction(visitor);
        return visitor;
    }

    ManualClock clock;
    FrameLoop loop{clock};
    World world{loop};
    std::vector<std::string> log;
};

TEST_F(ColliderTest, EntryAndExitReachTheComponentsOfBothObjectsInOrder) {
    Room();
    SceneObject& visitor = Visitor({10, 0, 0});
    Frames(2);
    EXPECT_TRUE(log.empty());

    visitor.GetTransform().SetPosition({1, 0, 1});
    Frames(2);
    visitor.GetTransform().SetPosition({10, 0, 0});
    Frames(2);
    const std::vector<std::string> expected{
        "Room.a enter Visitor", "Room.b enter Visitor", "Visitor.a enter Room",
        "Room.a exit Visitor",  "Room.b exit Visitor",  "Visitor.a exit Room",
    };
    EXPECT_EQ(log, expected);
}

TEST_F(ColliderTest, AnObjectDestroyedOrHiddenInsideLeavesTheVolume) {
    SceneObject& room = Room();
    SceneObject& visitor = Visitor({0, 0, 0});
    Frames(2);
    ASSERT_EQ(log.size(), 3u);

    // Hidden: it leaves at once, and enters again when shown.
    log.clear();
    visitor.SetActive(false);
    EXPECT_EQ(
        log, (std::vector<std::string>{"Room.a exit Visitor", "Room.b exit Visitor", "Visitor.a exit Room"}));
    visitor.SetActive(true);
    Frames(2);
    EXPECT_EQ(log.size(), 6u);

    log.clear();
    world.Destroy(visitor);
    Frames(1);
    EXPECT_EQ(
        log, (std::vector<std::string>{"Room.a exit Visitor", "Room.b exit Visitor", "Visitor.a exit Room"}));
    ScenePhysics& physics = ScenePhysics::Of(room);
    EXPECT_EQ(physics.World().ColliderCount(), 1u);
    log.clear();
    Frames(3);
    EXPECT_TRUE(log.empty());

    // The room destroyed around a visitor: the visitor is told, the room's components as well.
    SceneObject& second = Visitor({0, 0, 0});
    Frames(2);
    log.clear();
    world.Destroy(room);
    Frames(1);
    EXPECT_EQ(
        log, (std::vector<std::string>{"Room.a exit Visitor", "Room.b exit Visitor", "Visitor.a exit Room"}));
    EXPECT_EQ(physics.World().ColliderCount(), 1u);
    world.Destroy(second);
    Frames(1);
}

TEST_F(ColliderTest, ObjectsWithoutListenersMakeNoPairsYetStayInQueriesAndALateListenerHearsTheEntry) {
    // A room and a visitor with no listener on either: nothing is followed, the queries still see both.
    SceneObject& room = world.BeginConstruction("Room", nullptr);
    auto& box = room.AddComponent<BoxCollider>();
    box.size = {4, 1, 4};
    box.isTrigger = true;
    world.FinishConstruction(room);
    SceneObject& visitor = world.BeginConstruction("Visitor", nullptr);
    visitor.AddComponent<CircleCollider>().radius = 0.5f;
    world.FinishConstruction(visitor);
    Frames(2);
    std::array<ColliderId, 4> found{};
    EXPECT_EQ(ScenePhysics::Of(room).World().OverlapCircle({0, 0}, 0.1f, PhysicsLayers::All, found), 2u);

    // A listener arriving on the visitor while it stands inside hears the entry in the next step; one
    // removed again hears nothing more, and the pair is not followed any more.
    Listen(visitor, "late");
    Frames(2);
    EXPECT_EQ(log, std::vector<std::string>{"Visitor.late enter Room"});
    world.Destroy(*visitor.GetComponent<Recorder>());
    Frames(2);
    Listen(visitor, "again");
    Frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"Visitor.late enter Room", "Visitor.again enter Room"}));

    // A listener on the room alone hears the visitor leave.
    world.Destroy(*visitor.GetComponent<Recorder>());
    Listen(room, "room");
    Frames(2);
    log.clear();
    visitor.GetTransform().SetPosition({10, 0, 0});
    Frames(2);
    EXPECT_EQ(log, std::vector<std::string>{"Room.room exit Visitor"});
}

}  // namespace
