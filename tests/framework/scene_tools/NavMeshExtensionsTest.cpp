/*
 * Tests GoAsync and GetLength directly on a NavCrowd, with no scene objects. WalkFixture steps the
 * crowd once a frame, so walks advance only while a test runs frames. A normal walk waits for its
 * path to be computed, whereas an urgent one gets it within the call. A walk that cannot arrive
 * completes with false and logs the reason, and a cancelled one ends as cancelled; the tests tell
 * these endings apart through the task, the agent and the captured log.
 */
#include "framework/scene_tools/NavMeshExtensions.h"

#include <gtest/gtest.h>

#include <memory>

#include <glm/geometric.hpp>

#include "engine/log/ScopedCapture.h"
#include "engine/nav/NavScenes.h"
#include "support/LoopFixture.h"

namespace bw {
namespace {

using engine::CancellationSource;
using engine::LogLevel;
using engine::NavAgent;
using engine::NavCrowd;
using engine::Task;
using engine::test::NavScenes;

// Simulated seconds for each frame: the runs of 300 frames below last six seconds.
constexpr double Frame = 0.02;

float Horizontal(glm::vec3 a, glm::vec3 b) {
    return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
}

// A scene of one mesh with its crowd stepped in every frame's update, before the tasks resume.
struct WalkFixture : ::testing::Test {
    test::LoopFixture f;
    std::unique_ptr<engine::NavMesh> mesh = NavScenes::WallRoom();
    std::unique_ptr<NavCrowd> crowd = std::make_unique<NavCrowd>(*mesh);
    engine::Subscription stepping = f.loop.Add(engine::Phase::Update, [this] {
        // The check for null is needed because one test drops the crowd while the loop goes on
        // running.
        if (crowd) crowd->Step(static_cast<float>(f.loop.GetTime().Delta()));
    });

    // The crowd was built on the old mesh, so it goes before the mesh is replaced. This ends its
    // agents too, so call it before creating any.
    void UseMesh(std::unique_ptr<engine::NavMesh> other) {
        crowd.reset();
        mesh = std::move(other);
        crowd = std::make_unique<NavCrowd>(*mesh);
    }
    // Runs frames until the task ends or `seconds` pass; returns whether it ended.
    bool RunUntilDone(const Task<bool>& task, double seconds) {
        for (double t = 0; t < seconds && !task.IsDone(); t += Frame) f.Frame(Frame);
        return task.IsDone();
    }
    // A walk that completed, and with what: whether the agent arrived.
    static bool Arrived(Task<bool>& task) {
        // The expectations record a failure but do not stop the function, so the last line repeats
        // the conditions and reads the result only from a task that completed normally.
        EXPECT_TRUE(task.IsDone());
        EXPECT_FALSE(task.IsFaulted());
        EXPECT_FALSE(task.IsCanceled());
        return task.IsDone() && !task.IsFaulted() && !task.IsCanceled() && task.Result();
    }
};

TEST_F(WalkFixture, WalkArrivesRoundTheWall) {
    NavAgent& agent = crowd->CreateAgent({5, 0, 2}, {});
    auto walk = NavMeshExtensions::GoAsync(*crowd, agent.Id(), {15, 0, 2}, {});
    ASSERT_TRUE(RunUntilDone(walk, 20));
    EXPECT_TRUE(Arrived(walk));
    EXPECT_LT(Horizontal(agent.NextPosition(), {15, 0, 2}), 0.05f);
}

TEST_F(WalkFixture, WalkToOwnPositionCompletesOnceThePathIsComputed) {
    NavAgent& agent = crowd->CreateAgent({5, 0, 2}, {});
    auto walk = NavMeshExtensions::GoAsync(*crowd, agent.Id(), agent.NextPosition(), {});
    // Even a walk of no distance is not done at once, since its path is computed only when the
    // crowd steps.
    EXPECT_FALSE(walk.IsDone());
    f.Frame(Frame);
    f.Frame(Frame);
    EXPECT_TRUE(Arrived(walk));
}

TEST_F(WalkFixture, UnreachableOrOffMeshDestinationCompletesWithoutArrivingAndSaysWhy) {
    engine::ScopedCapture capture;
    UseMesh(NavScenes::TwoIslands());
    NavAgent& agent = crowd->CreateAgent({5, 0, 5}, {});
    auto unreachable = NavMeshExtensions::GoAsync(*crowd, agent.Id(), {25, 0, 5}, {});
    // The island can be found on the mesh but not walked to, so the walk has to wait for its path
    // before it knows. The second destination is off the mesh altogether and gets another message.
    ASSERT_TRUE(RunUntilDone(unreachable, 2));
    EXPECT_FALSE(Arrived(unreachable));
    EXPECT_EQ(capture->Count(LogLevel::Error, "cannot reach (25.00, 0.00, 5.00)"), 1u);
    // It stopped where it was, instead of walking on to the island's edge.
    f.Frames(30, Frame);
    EXPECT_LT(agent.NextPosition().x, 6.0f);

    auto offMesh = NavMeshExtensions::GoAsync(*crowd, agent.Id(), {50, 0, 50}, {});
    ASSERT_TRUE(RunUntilDone(offMesh, 1));
    EXPECT_FALSE(Arrived(offMesh));
    EXPECT_EQ(capture->Count(LogLevel::Error, "(50.00, 0.00, 50.00) is off the navigation mesh"), 1u);
}

TEST_F(WalkFixture, CancelledWalkStopsTheAgentWhereItIs) {
    NavAgent& agent = crowd->CreateAgent({2, 0, 9}, {});
    CancellationSource cancel;
    auto walk = NavMeshExtensions::GoAsync(*crowd, agent.Id(), {18, 0, 9}, cancel.Token());
    // 0.8 seconds: enough to be on the way, too little for the 16 units to the destination.
    f.Frames(40, Frame);
    ASSERT_FALSE(walk.IsDone());
    cancel.Cancel();
    f.Frame(Frame);
    ASSERT_TRUE(walk.IsDone());
    EXPECT_TRUE(walk.IsCanceled());
    const glm::vec3 stoppedAt = agent.NextPosition();
    // Cancelling makes the agent's own place its destination, so it does not walk on to the old
    // one.
    EXPECT_LT(Horizontal(agent.Destination(), stoppedAt), 0.01f);
    f.Frames(60, Frame);
    EXPECT_LT(Horizontal(agent.NextPosition(), stoppedAt), 0.5f);
    EXPECT_LT(agent.NextPosition().x, 12.0f);
}

TEST_F(WalkFixture, CancelledWalkLeavesAnAgentSentElsewhereWalking) {
    NavAgent& agent = crowd->CreateAgent({2, 0, 9}, {});
    CancellationSource cancel;
    auto walk = NavMeshExtensions::GoAsync(*crowd, agent.Id(), {18, 0, 9}, cancel.Token());
    f.Frames(20, Frame);
    // The agent gets a new order while the first walk is still waiting. Cancelling that walk must
    // stop the agent only if it is still heading for the walk's own destination.
    ASSERT_TRUE(agent.SetDestination({2, 0, 2}));
    f.Frame(Frame);
    cancel.Cancel();
    f.Frame(Frame);
    EXPECT_TRUE(walk.IsCanceled());
    EXPECT_EQ(agent.Destination(), glm::vec3(2, 0, 2));
    f.Frames(300, Frame);
    EXPECT_LT(Horizontal(agent.NextPosition(), {2, 0, 2}), 0.05f);
}

TEST_F(WalkFixture, UrgentWalkSetsItsPathAtOnce) {
    NavAgent& agent = crowd->CreateAgent({5, 0, 2}, {});
    auto walk = NavMeshExtensions::GoAsync(*crowd, agent.Id(), {15, 0, 2}, {}, true);
    // No frame has run since the call, so the path must have been set inside it.
    EXPECT_FALSE(agent.PathPending());
    EXPECT_TRUE(agent.HasPath());
    // The straight distance is 15 - 5 = 10; the way round the wall is longer.
    EXPECT_GT(agent.RemainingDistance(), 10.0f);
    ASSERT_TRUE(RunUntilDone(walk, 20));
    EXPECT_TRUE(Arrived(walk));
    EXPECT_LT(Horizontal(agent.NextPosition(), {15, 0, 2}), 0.05f);
}

TEST_F(WalkFixture, UrgentWalkThatCannotReachKeepsTheOldPathLogsOnceAndCompletesAtOnce) {
    engine::ScopedCapture capture;
    UseMesh(NavScenes::TwoIslands());
    NavAgent& agent = crowd->CreateAgent({9, 0, 5}, {});
    // Gives the agent a path to lose; the frames below let it be computed before the urgent walk
    // is tried.
    ASSERT_TRUE(agent.SetDestination({2, 0, 2}));
    f.Frames(3, Frame);
    ASSERT_TRUE(agent.HasPath());
    // The other island lies within reach of the straight distance, but cannot be walked to.
    auto walk = NavMeshExtensions::GoAsync(*crowd, agent.Id(), {21, 0, 5}, {}, true);
    // Also shows that the walk ended within the call, as no frame has run since.
    EXPECT_FALSE(Arrived(walk));
    EXPECT_EQ(capture->Count(LogLevel::Error, "cannot go to (21.00, 0.00, 5.00) urgent"), 1u);
    EXPECT_TRUE(agent.HasPath());
    EXPECT_EQ(agent.PathStatus(), engine::NavPathStatus::Complete);
    // Long enough to finish the earlier walk, which the refused one must not have disturbed.
    f.Frames(300, Frame);
    EXPECT_LT(Horizontal(agent.NextPosition(), {2, 0, 2}), 0.05f);
}

TEST_F(WalkFixture, UrgentWalkWithoutNavigablePointNearWalksTheNormalWay) {
    NavAgent& agent = crowd->CreateAgent({5, 0, 2}, {});
    // 0.5 beyond the floor edge, 0.5 from the agent: nothing navigable within that radius.
    agent.Warp({19.5f, 0, 9.5f});
    f.Frame(Frame);
    auto walk = NavMeshExtensions::GoAsync(*crowd, agent.Id(), {20.2f, 0, 9.8f}, {}, true);
    // Not refused at once, unlike the urgent walk to the other island: it waits for a path like a
    // normal walk and then arrives.
    EXPECT_FALSE(walk.IsDone());
    ASSERT_TRUE(RunUntilDone(walk, 5));
    EXPECT_TRUE(Arrived(walk));
}

// A walk is judged by its path's status to its end, and says why it did not arrive: an urgent walk whose
// path is taken away does not count as arrived where it stands, nor does an agent taken off the mesh.
TEST_F(WalkFixture, WalkThatLosesItsPathOrItsMeshEndsWithoutArrivingAndSaysWhy) {
    engine::ScopedCapture capture;
    NavAgent& agent = crowd->CreateAgent({5, 0, 2}, {});
    auto urgent = NavMeshExtensions::GoAsync(*crowd, agent.Id(), {15, 0, 2}, {}, true);
    f.Frames(10, Frame);
    ASSERT_FALSE(urgent.IsDone());
    // Takes the path away while the walk waits. The next frame has to end the walk as not arrived,
    // although the agent simply stands still.
    agent.ResetPath();
    f.Frame(Frame);
    EXPECT_FALSE(Arrived(urgent));
    EXPECT_EQ(capture->Count(LogLevel::Error, "has no path to (15.00, 0.00, 2.00)"), 1u);

    auto walk = NavMeshExtensions::GoAsync(*crowd, agent.Id(), {15, 0, 2}, {});
    f.Frames(10, Frame);
    ASSERT_FALSE(walk.IsDone());
    // Disabling the agent takes it off the mesh. This second walk uses the same agent, so the
    // failed one before it has left it usable.
    agent.SetEnabled(false);
    f.Frame(Frame);
    EXPECT_FALSE(Arrived(walk));
    EXPECT_EQ(capture->Count(LogLevel::Error, "left the navigation mesh on its way to (15.00, 0.00, 2.00)"),
              1u);
    // Each cause has its own message: neither ending may be reported as a destination that cannot
    // be reached.
    EXPECT_EQ(capture->Count(LogLevel::Error, "cannot reach"), 0u);
}

TEST_F(WalkFixture, WalkEndsWithoutArrivingWhenItsCrowdIsGone) {
    engine::ScopedCapture capture;
    NavAgent& agent = crowd->CreateAgent({2, 0, 9}, {});
    auto walk = NavMeshExtensions::GoAsync(*crowd, agent.Id(), {18, 0, 9}, {});
    f.Frames(5, Frame);
    // Destroys the agent as well, so the reference above must not be used after this. The walk was
    // given the agent's id and still has to end by itself in the next frame.
    crowd.reset();
    f.Frame(Frame);
    EXPECT_FALSE(Arrived(walk));
    EXPECT_TRUE(capture->Contains(LogLevel::Error, "is gone"));
}

TEST_F(WalkFixture, LengthSumsTheCornersOfAPath) {
    engine::NavMeshQuery query(*mesh);
    engine::NavPath path;
    ASSERT_TRUE(query.CalculatePath({5, 0, 2}, {15, 0, 2}, engine::NavAreas::All, path));
    // This path bends round the wall, so the sum covers several stretches.
    EXPECT_FLOAT_EQ(NavMeshExtensions::GetLength(path), path.Length());
    ASSERT_TRUE(query.CalculatePath({1, 0, 9}, {8, 0, 9}, engine::NavAreas::All, path));
    // A straight way from x = 1 to x = 8, so 7. The path object is reused, so the earlier corners
    // must not be counted again.
    EXPECT_NEAR(NavMeshExtensions::GetLength(path), 7.0f, 0.01f);
    // A path that was never computed has no stretches to add up, which gives exactly 0.
    EXPECT_EQ(NavMeshExtensions::GetLength(engine::NavPath()), 0.0f);
}

}  // namespace
}  // namespace bw
