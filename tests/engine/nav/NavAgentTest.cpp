/*
 * Walks single agents over small meshes and checks what they report on the way. A test creates an
 * agent in a NavCrowd and gives it a destination or a path; crowd.Step then answers the path
 * request and moves the agent, while RunUntil repeats such steps for a span of simulated time.
 * SetDestination needs steps before its path is there, whereas SetPath, Warp, Move and ResetPath
 * show their effect without one.
 */
#include "engine/nav/NavAgent.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include <glm/geometric.hpp>

#include "engine/log/ScopedCapture.h"
#include "engine/nav/NavCrowd.h"
#include "engine/nav/NavScenes.h"

namespace bw::engine {
namespace {

using test::NavScenes;
// Simulated seconds per crowd step; one second is about 50 steps and does not depend on real time.
constexpr float Step = 0.02f;

// Leaves out y, so a small height difference between the mesh and the floor does not count as
// distance.
float Horizontal(glm::vec3 a, glm::vec3 b) {
    return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
}

// Steps the crowd until `done` holds or `seconds` have passed; returns whether it held.
bool RunUntil(NavCrowd& crowd, float seconds, const std::function<bool()>& done) {
    // The condition is tested after a step, never before the first one. A condition that is always
    // false turns this into a plain wait, and its result is then ignored.
    for (float t = 0; t < seconds; t += Step) {
        crowd.Step(Step);
        if (done()) return true;
    }
    return false;
}

// A pending path must be ruled out, since its length is not known yet. An agent without a path
// also counts as arrived, because its remaining distance is 0.
bool Arrived(const NavAgent& agent) {
    return !agent.PathPending() && agent.RemainingDistance() <= agent.StoppingDistance();
}

// The mesh must stay declared before the crowd: members are built in this order, and the crowd's
// initializer dereferences the mesh.
struct NavAgentTest : ::testing::Test {
    std::unique_ptr<NavMesh> mesh = NavScenes::WallRoom();
    NavCrowd crowd{*mesh};
};

TEST_F(NavAgentTest, WalksRoundTheWallAndArrives) {
    NavAgent& agent = crowd.CreateAgent({5, 0, 2}, {});
    ASSERT_TRUE(agent.IsOnNavMesh());
    ASSERT_TRUE(agent.SetDestination({15, 0, 2}));
    // The destination is stored at once, but the path is not there until the crowd steps; until
    // then the remaining distance reads infinite.
    EXPECT_TRUE(agent.PathPending());
    EXPECT_TRUE(std::isinf(agent.RemainingDistance()));
    EXPECT_EQ(agent.Destination(), glm::vec3(15, 0, 2));

    crowd.Step(Step);
    crowd.Step(Step);
    EXPECT_FALSE(agent.PathPending());
    EXPECT_EQ(agent.PathStatus(), NavPathStatus::Complete);
    // The straight line is 10 long. Round the wall's end at z = 7 it is about 6.9 + 0.5 + 6.9 =
    // 14.3, so more than 11 proves that the distance follows the path. In the next check WallMax.y
    // is a z value, as the wall's corners hold x and z.
    EXPECT_GT(agent.RemainingDistance(), 11.0f);
    // It steers towards the wall's end first, not straight at the destination.
    EXPECT_GT(agent.SteeringTarget().z, NavScenes::WallMax.y);

    ASSERT_TRUE(RunUntil(crowd, 20, [&] { return Arrived(agent); }));
    EXPECT_LT(Horizontal(agent.NextPosition(), {15, 0, 2}), 0.01f);
    EXPECT_EQ(agent.RemainingDistance(), 0.0f);
    // It stays there.
    RunUntil(crowd, 1, [] { return false; });
    EXPECT_LT(Horizontal(agent.NextPosition(), {15, 0, 2}), 0.05f);
    EXPECT_LT(glm::length(agent.Velocity()), 0.01f);
}

TEST_F(NavAgentTest, StopsAtStoppingDistance) {
    NavAgentSettings settings;
    settings.stoppingDistance = 2.0f;
    NavAgent& agent = crowd.CreateAgent({2, 0, 8}, settings);
    ASSERT_TRUE(agent.SetDestination({18, 0, 8}));
    ASSERT_TRUE(RunUntil(crowd, 20, [&] { return Arrived(agent); }));
    // Arrived turns true on reaching the 2-unit limit; the extra second lets the agent brake. It
    // must then neither have walked on to the target nor have been left well short of the limit.
    RunUntil(crowd, 1, [] { return false; });
    const float left = Horizontal(agent.NextPosition(), {18, 0, 8});
    EXPECT_LE(left, 2.3f);
    EXPECT_GT(left, 1.0f);
}

TEST_F(NavAgentTest, DestinationOffTheMeshIsRefusedAndUnreachableIsPartial) {
    auto islands = NavScenes::TwoIslands();
    NavCrowd islandCrowd(*islands);
    NavAgent& agent = islandCrowd.CreateAgent({5, 0, 5}, {});
    // The point is 20 units from the nearest floor. The refusal leaves no request and no path
    // behind.
    EXPECT_FALSE(agent.SetDestination({50, 0, 50}));
    EXPECT_FALSE(agent.PathPending());
    EXPECT_FALSE(agent.HasPath());
    EXPECT_EQ(agent.PathStatus(), NavPathStatus::Invalid);

    // Accepted because the point itself lies on the mesh; that no way leads there shows up later,
    // as a Partial status.
    ASSERT_TRUE(agent.SetDestination({25, 0, 5}));
    ASSERT_TRUE(RunUntil(islandCrowd, 5, [&] { return !agent.PathPending(); }));
    EXPECT_EQ(agent.PathStatus(), NavPathStatus::Partial);
    // It walks to the nearest reachable point and stands there; the status still tells it failed.
    ASSERT_TRUE(RunUntil(islandCrowd, 10, [&] { return Arrived(agent); }));
    // The first island ends at x = 10, so the agent has not crossed the gap.
    EXPECT_LT(agent.NextPosition().x, 10.0f);
    EXPECT_EQ(agent.PathStatus(), NavPathStatus::Partial);
}

TEST_F(NavAgentTest, SetPathTakesEffectAtOnceAndRejectsStalePaths) {
    NavAgent& agent = crowd.CreateAgent({5, 0, 2}, {});
    NavPath path;
    ASSERT_TRUE(agent.CalculatePath({15, 0, 2}, path));
    ASSERT_TRUE(agent.SetPath(path));
    EXPECT_FALSE(agent.PathPending());
    EXPECT_TRUE(agent.HasPath());
    // Nothing has moved yet, so the whole path is still ahead.
    EXPECT_NEAR(agent.RemainingDistance(), path.Length(), 0.05f);
    glm::vec3 corners[3];
    EXPECT_EQ(agent.GetPathCorners(corners), 3u);
    EXPECT_NEAR(agent.Path().Length(), path.Length(), 0.05f);

    // After a rebuild the old path refers to polygons that are gone.
    mesh->Build();
    EXPECT_FALSE(agent.SetPath(path));
    NavPath invalid;
    EXPECT_FALSE(agent.SetPath(invalid));
}

TEST_F(NavAgentTest, ResetPathWarpAndStop) {
    NavAgent& agent = crowd.CreateAgent({2, 0, 8}, {});
    ASSERT_TRUE(agent.SetDestination({18, 0, 8}));
    // Gets the agent moving first, so that the reset has a walk to interrupt.
    RunUntil(crowd, 1, [] { return false; });
    agent.ResetPath();
    EXPECT_FALSE(agent.HasPath());
    EXPECT_EQ(agent.RemainingDistance(), 0.0f);
    EXPECT_EQ(agent.Destination(), agent.NextPosition());
    RunUntil(crowd, 1, [] { return false; });
    EXPECT_LT(glm::length(agent.Velocity()), 0.01f);

    ASSERT_TRUE(agent.Warp({15, 0, 9}));
    EXPECT_LT(Horizontal(agent.NextPosition(), {15, 0, 9}), 0.01f);
    // A refused warp leaves the agent where the successful one put it.
    EXPECT_FALSE(agent.Warp({100, 0, 100}));
    EXPECT_LT(Horizontal(agent.NextPosition(), {15, 0, 9}), 0.01f);

    ASSERT_TRUE(agent.SetDestination({5, 0, 9}));
    // Stopping holds the agent in place but keeps its path, which is why it can walk on later
    // without a new SetDestination.
    agent.SetStopped(true);
    const glm::vec3 before = agent.NextPosition();
    RunUntil(crowd, 1, [] { return false; });
    EXPECT_LT(Horizontal(agent.NextPosition(), before), 0.05f);
    EXPECT_TRUE(agent.HasPath());
    agent.SetStopped(false);
    EXPECT_TRUE(RunUntil(crowd, 10, [&] { return Arrived(agent); }));
}

TEST_F(NavAgentTest, DisabledAgentKeepsPlaceAndEnablingOffTheMeshFails) {
    ScopedCapture capture;
    // The last argument creates the agent disabled: it has no place on the mesh and refuses
    // destinations until SetEnabled succeeds.
    NavAgent& agent = crowd.CreateAgent({2, 0, 8}, {}, false);
    EXPECT_FALSE(agent.IsOnNavMesh());
    EXPECT_FALSE(agent.SetDestination({5, 0, 8}));
    EXPECT_TRUE(agent.SetEnabled(true));
    ASSERT_TRUE(agent.SetDestination({18, 0, 8}));
    RunUntil(crowd, 1, [] { return false; });
    const glm::vec3 at = agent.NextPosition();
    agent.SetEnabled(false);
    EXPECT_FALSE(agent.HasPath());
    RunUntil(crowd, 1, [] { return false; });
    // Compared exactly, because a disabled agent must not be moved by the crowd at all.
    EXPECT_EQ(agent.NextPosition(), at);

    // Creation still returns an agent when there is no mesh nearby; it counts as enabled but is
    // not on the mesh, and a warning is logged.
    NavAgent& far = crowd.CreateAgent({100, 0, 100}, {});
    EXPECT_TRUE(far.IsEnabled());
    EXPECT_FALSE(far.IsOnNavMesh());
    EXPECT_TRUE(capture->Contains(LogLevel::Warning, "not close enough"));
}

TEST_F(NavAgentTest, MoveSlidesAlongTheMeshEdge) {
    NavAgent& agent = crowd.CreateAgent({2, 0, 2}, {});
    // Would end at z = -3, outside the floor that starts at z = 0. The agent is held inside with
    // some clearance, and x stays at 2, so the next move ends at 3.
    agent.Move({0, 0, -5});
    EXPECT_GT(agent.NextPosition().z, 0.2f);
    agent.Move({1, 0, 0});
    EXPECT_NEAR(agent.NextPosition().x, 3.0f, 0.01f);
}

TEST_F(NavAgentTest, TurnsTowardsItsWalkAtItsAngularSpeed) {
    NavAgentSettings settings;
    settings.angularSpeed = 90.0f;
    NavAgent& agent = crowd.CreateAgent({2, 0, 9}, settings);
    NavAgentSettings fixed;
    fixed.updateRotation = false;
    NavAgent& still = crowd.CreateAgent({2, 0, 0.5f}, fixed);
    ASSERT_TRUE(agent.SetDestination({18, 0, 9}));
    ASSERT_TRUE(still.SetDestination({8, 0, 0.5f}));
    crowd.Step(Step);
    crowd.Step(Step);
    crowd.Step(Step);
    // At 90 degrees a second, three steps of 0.02 s allow at most 5.4 degrees; turning at once to
    // the walking direction would fail here.
    EXPECT_LE(agent.Yaw(), 3 * Step * 90.0f + 0.01f);
    // Enough for 135 degrees, so the quarter turn from yaw 0 to the +x direction is finished.
    RunUntil(crowd, 1.5f, [] { return false; });
    EXPECT_NEAR(agent.Yaw(), 90.0f, 2.0f);
    EXPECT_NEAR(agent.Forward().x, 1.0f, 0.01f);
    EXPECT_EQ(still.Yaw(), 0.0f);
}

}  // namespace
}  // namespace bw::engine
