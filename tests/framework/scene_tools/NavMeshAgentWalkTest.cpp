/*
 * Walks a scene object with a NavMeshAgent through two rooms loaded from templates, including a
 * door that closes and rooms that move. The fixture loads the rooms and the walker and runs one
 * frame, after which the agent stands on the mesh. The tests start walks with
 * NavMeshExtensions::GoAsync, advance the loop in steps of Frame and judge the result by the
 * object's transform, the task and fresh path queries.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <glm/geometric.hpp>

#include "TestPaths.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Template.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavObjectTypes.h"
#include "engine/nav/SceneNavigation.h"
#include "engine/objects/World.h"
#include "framework/extensions/UniqueCancellationTokenSource.h"
#include "framework/scene_tools/NavMeshExtensions.h"
#include "support/LoopFixture.h"

namespace bw {
namespace {

using engine::NavMeshAgent;
using engine::SceneObject;
using engine::Task;

// Simulated seconds for each frame, so 25 frames are half a second.
constexpr double Frame = 0.02;

float Horizontal(glm::vec3 a, glm::vec3 b) {
    return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
}

// Two rooms side by side, joined by a low and a high doorway; the door of the low one starts open. A
// walker stands in the left room by the low doorway.
class NavMeshAgentWalkTest : public testing::Test {
protected:
    NavMeshAgentWalkTest() {
        // The types must be registered before the first template is loaded.
        engine::NavObjectTypes::Register(types);
        rooms = assets.LoadTemplate("Templates/DoorRooms")->Instantiate(world);
        walker = assets.LoadTemplate("Templates/Walker")->Instantiate(world);
        agent = walker->GetComponent<NavMeshAgent>();
        f.Frame(Frame);
    }
    // The seconds are counted in frames, not by the clock: 10 seconds are about 500 frames. Ends
    // early once the task is done.
    bool RunUntilDone(const Task<bool>& task, double seconds) {
        for (double t = 0; t < seconds && !task.IsDone(); t += Frame) f.Frame(Frame);
        return task.IsDone();
    }
    glm::vec3 WalkerAt() const { return walker->GetTransform().Position(); }

    test::LoopFixture f;
    // The order matters from here on: assets refers to types, and world to the loop of f, so each
    // is declared after what it uses.
    engine::TypeRegistry types;
    engine::AssetDatabase assets{BW_TEST_FIXTURES_DIR "/content", types};
    engine::World world{f.loop};
    SceneObject* rooms = nullptr;
    SceneObject* walker = nullptr;
    NavMeshAgent* agent = nullptr;
};

TEST_F(NavMeshAgentWalkTest, WalkMovesTheObjectOfTheAgent) {
    ASSERT_NE(agent->Agent(), nullptr);
    EXPECT_TRUE(agent->Agent()->IsOnNavMesh());
    auto walk = NavMeshExtensions::GoAsync(*agent, {17, 0, 2}, {});
    f.Frames(25, Frame);
    EXPECT_GT(WalkerAt().x, 6.0f);
    ASSERT_TRUE(RunUntilDone(walk, 10));
    EXPECT_TRUE(walk.Result());
    EXPECT_LT(Horizontal(WalkerAt(), {17, 0, 2}), 0.1f);
    // Facing the way it walked: east.
    const glm::vec3 facing = walker->GetTransform().Rotation() * glm::vec3(0, 0, 1);
    // The forward axis is turned by the object's rotation; an x above 0.7 means within about 45
    // degrees of east.
    EXPECT_GT(facing.x, 0.7f);
}

TEST_F(NavMeshAgentWalkTest, CancelledWalkStopsTheObjectAndDestructionCancelsTheNext) {
    UniqueCancellationTokenSource cancellation(*agent);
    auto walk = NavMeshExtensions::GoAsync(*agent, {17, 0, 2}, cancellation.GetTokenAndCancelPrevious());
    f.Frames(40, Frame);
    cancellation.Cancel();
    // The walk notices the cancellation only when a frame runs.
    f.Frame(Frame);
    ASSERT_TRUE(walk.IsCanceled());
    const glm::vec3 stoppedAt = WalkerAt();
    // 1.2 seconds more, in which a walk still going would leave the half unit allowed below.
    f.Frames(60, Frame);
    EXPECT_LT(Horizontal(WalkerAt(), stoppedAt), 0.5f);
    EXPECT_LT(WalkerAt().x, 14.0f);

    auto next = NavMeshExtensions::GoAsync(*agent, {5, 0, 8}, cancellation.GetTokenAndCancelPrevious());
    f.Frames(5, Frame);
    // Nothing calls Cancel this time: the source was made for the agent, so the agent's
    // destruction cancels the token. Neither walker nor agent may be used from here on.
    world.Destroy(*walker);
    f.Frame(Frame);
    f.Frame(Frame);
    EXPECT_TRUE(next.IsCanceled());
    EXPECT_EQ(engine::SceneNavigation::Of(*rooms).Crowd().AgentCount(), 0u);
}

TEST_F(NavMeshAgentWalkTest, ClosingTheDoorReroutesThroughTheOtherDoorway) {
    engine::NavMeshQuery& query = engine::SceneNavigation::Of(*rooms).Query();
    engine::NavPath open;
    ASSERT_TRUE(query.CalculatePath({5, 0, 2}, {17, 0, 2}, engine::NavAreas::All, open));
    // The low doorway lies on the straight line, so the length is about 17 - 5 = 12.
    EXPECT_NEAR(NavMeshExtensions::GetLength(open), 12.0f, 0.5f);

    auto walk = NavMeshExtensions::GoAsync(*agent, {17, 0, 2}, {});
    // Gives the walk a frame before the door closes, so that it has to change a route already
    // begun.
    f.Frame(Frame);
    // The door is a disabled obstacle; enabling it closes the doorway, and the next frame brings
    // that into the mesh.
    rooms->Find("Door")->GetComponent<engine::NavMeshObstacle>()->SetEnabled(true);
    f.Frame(Frame);
    engine::NavPath closed;
    ASSERT_TRUE(query.CalculatePath({5, 0, 2}, {17, 0, 2}, engine::NavAreas::All, closed));
    EXPECT_EQ(closed.Status(), engine::NavPathStatus::Complete);
    EXPECT_GT(NavMeshExtensions::GetLength(closed), 15.0f);

    // The walker, already on its way, goes round through the high doorway.
    float highest = 0.0f;
    // The walk starts and ends at a low z, so only the highest z on the way tells which doorway it
    // took.
    for (double t = 0; t < 20 && !walk.IsDone(); t += Frame) {
        f.Frame(Frame);
        highest = std::max(highest, WalkerAt().z);
    }
    ASSERT_TRUE(walk.IsDone());
    EXPECT_TRUE(walk.Result());
    EXPECT_GT(highest, 6.5f);
    EXPECT_LT(Horizontal(WalkerAt(), {17, 0, 2}), 0.1f);
}

// The parts follow their objects, also when only an ancestor moves, and stay put while nothing moves.
TEST_F(NavMeshAgentWalkTest, FloorsAndDoorsFollowTheirObjectsAndTheirAncestors) {
    engine::NavMeshQuery& query = engine::SceneNavigation::Of(*rooms).Query();
    const auto length = [&](glm::vec3 from, glm::vec3 to) {
        engine::NavPath path;
        // EXPECT and not ASSERT, because the fatal form cannot be used in a function that returns
        // a value.
        EXPECT_TRUE(query.CalculatePath(from, to, engine::NavAreas::All, path));
        EXPECT_EQ(path.Status(), engine::NavPathStatus::Complete);
        return NavMeshExtensions::GetLength(path);
    };
    SceneObject& door = *rooms->Find("Door");
    door.GetComponent<engine::NavMeshObstacle>()->SetEnabled(true);
    f.Frames(3, Frame);
    EXPECT_GT(length({5, 0, 2}, {17, 0, 2}), 15.0f);

    const glm::vec3 away{0, 0, 100};
    // Only the root moves; the door keeps its local position. A path still longer than 15 at the
    // new place shows that both the floors and the obstacle came along.
    rooms->GetTransform().SetLocalPosition(rooms->GetTransform().LocalPosition() + away);
    f.Frames(2, Frame);
    EXPECT_GT(length(glm::vec3(5, 0, 2) + away, glm::vec3(17, 0, 2) + away), 15.0f);

    // The door stays enabled but is moved 50 away from its doorway, so the straight way of 12 is
    // open again.
    door.GetTransform().SetLocalPosition(door.GetTransform().LocalPosition() + glm::vec3(0, 0, 50));
    f.Frames(2, Frame);
    EXPECT_NEAR(length(glm::vec3(5, 0, 2) + away, glm::vec3(17, 0, 2) + away), 12.0f, 0.5f);
}

}  // namespace
}  // namespace bw
