/*
 * Changes a NavMesh after it was built and checks that queries and agents follow, then tests the
 * triangulation behind floors of free shape. Adding, updating or removing a part takes effect with
 * the next build, which comes from Build, BuildIfDirty or a crowd step. Queries and crowds are
 * created once and used across rebuilds, so they have to work with the mesh as it currently
 * stands.
 */
#include "engine/nav/NavMesh.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/nav/NavCrowd.h"
#include "engine/nav/NavMeshQuery.h"
#include "engine/nav/NavScenes.h"
#include "engine/nav/PolygonTriangulator.h"

namespace bw::engine {
namespace {

using test::NavScenes;
constexpr float Step = 0.02f;

// Takes at least one step before it asks the condition. The door test relies on this: the agent's
// old path is not pending, and the first step has to notice the changed mesh.
bool RunUntil(NavCrowd& crowd, float seconds, const std::function<bool()>& done) {
    for (float t = 0; t < seconds; t += Step) {
        crowd.Step(Step);
        if (done()) return true;
    }
    return false;
}

TEST(NavMeshTest, ClosingAndOpeningADoorRebuildsPathsOfQueriesAndAgents) {
    auto mesh = NavScenes::RoomsWithDoor();
    NavMeshQuery query(*mesh);
    NavCrowd crowd(*mesh);
    NavPath path;
    ASSERT_TRUE(query.CalculatePath({2, 0, 5}, {20, 0, 5}, NavAreas::All, path));
    EXPECT_EQ(path.Status(), NavPathStatus::Complete);

    NavAgent& agent = crowd.CreateAgent({2, 0, 2}, {});
    ASSERT_TRUE(agent.SetDestination({20, 0, 8}));
    RunUntil(crowd, 0.5f, [] { return false; });
    ASSERT_EQ(agent.PathStatus(), NavPathStatus::Complete);

    const uint64_t version = mesh->Version();
    // The obstacle spans z = 3.8 to 6.2 and so covers the whole doorway from 4 to 6. Adding it
    // merely marks the mesh as dirty.
    const NavPartId door = mesh->AddObstacle(NavScenes::ClosedDoor);
    EXPECT_TRUE(mesh->IsDirty());
    // The crowd's step builds the changed mesh before it moves anyone.
    ASSERT_TRUE(RunUntil(crowd, 2, [&] { return !agent.PathPending(); }));
    EXPECT_GT(mesh->Version(), version);
    EXPECT_FALSE(mesh->IsDirty());
    EXPECT_EQ(agent.PathStatus(), NavPathStatus::Partial);
    // The agent keeps the place it was sent to, not the point where the partial path ends. That is
    // why it finds the full way again when the door opens, without a new SetDestination.
    EXPECT_EQ(agent.Destination(), glm::vec3(20, 0, 8));
    ASSERT_TRUE(query.CalculatePath({2, 0, 5}, {20, 0, 5}, NavAreas::All, path));
    EXPECT_EQ(path.Status(), NavPathStatus::Partial);

    ASSERT_TRUE(mesh->Remove(door));
    crowd.Step(Step);
    ASSERT_TRUE(RunUntil(crowd, 2, [&] { return !agent.PathPending(); }));
    EXPECT_EQ(agent.PathStatus(), NavPathStatus::Complete);
    EXPECT_TRUE(RunUntil(crowd, 20, [&] { return agent.RemainingDistance() <= 0.0f; }));
    EXPECT_GT(agent.NextPosition().x, 19.0f);
}

TEST(NavMeshTest, PartsAreUpdatedAndRemovedById) {
    NavMesh mesh;
    const NavPartId floor = mesh.AddFloor(NavFloor::Rectangle(0, 0, 4, 4));
    const NavPartId box = mesh.AddObstacle({});
    // Floors and obstacles are told apart by id: an update of the wrong kind is refused.
    EXPECT_FALSE(mesh.UpdateObstacle(floor, {}));
    EXPECT_FALSE(mesh.UpdateFloor(box, {}));
    EXPECT_TRUE(mesh.UpdateFloor(floor, NavFloor::Rectangle(0, 0, 8, 8)));
    // Turned by 45 degrees, the box still reaches at least 1 unit from its centre in every
    // direction, so a search of radius 0.5 around the centre finds no floor.
    EXPECT_TRUE(mesh.UpdateObstacle(box, NavObstacle{{4, 0.5f, 4}, {1, 0.5f, 1}, 45}));
    EXPECT_TRUE(mesh.Build());
    NavMeshQuery query(mesh);
    auto onBox = query.SamplePosition({4, 0, 4}, 0.5f);
    EXPECT_FALSE(onBox.has_value());
    // This point lies outside the first 4 x 4 floor and shows that the enlarged one was built.
    EXPECT_TRUE(query.SamplePosition({7, 0, 7}, 0.5f).has_value());
    EXPECT_TRUE(mesh.Remove(box));
    // An id is used up by the first removal.
    EXPECT_FALSE(mesh.Remove(box));
    EXPECT_TRUE(mesh.BuildIfDirty());
    EXPECT_TRUE(query.SamplePosition({4, 0, 4}, 0.5f).has_value());
}

TEST(NavMeshTest, TriangulatesConcaveFloorsOfEitherWinding) {
    // An L-shaped floor of area 3 (three unit squares).
    std::vector<glm::vec2> ell{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    for (int pass = 0; pass < 2; ++pass) {
        const auto triangles = PolygonTriangulator::Triangulate(ell);
        // A simple polygon of n corners splits into n - 2 triangles, here 6 - 2 = 4.
        ASSERT_EQ(triangles.size(), 4u);
        float area = 0;
        for (const auto& t : triangles) {
            const glm::vec2 a = ell[t[0]], b = ell[t[1]], c = ell[t[2]];
            // Twice the signed area, positive for counter-clockwise corners: (0,0), (2,0), (2,1)
            // gives 2 * 1 - 0 * 2 = 2. With all signs positive, a sum of 3 leaves no room for
            // flipped triangles that cancel out.
            const float twice = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
            EXPECT_GT(twice, 0.0f);
            area += twice / 2;
        }
        EXPECT_FLOAT_EQ(area, 3.0f);
        // The second pass feeds the corners in clockwise order and still expects positive
        // triangles. Reversing again at its end restores the first order.
        std::reverse(ell.begin(), ell.end());
    }
    EXPECT_TRUE(PolygonTriangulator::Triangulate({{0, 0}, {1, 1}}).empty());

    NavMesh mesh;
    // The L now spans 10 x 10, with its notch beyond x = 5 and z = 5. The point (2, 8) lies in the
    // upright arm; (8, 8) lies in the notch, 3 units from either arm.
    for (auto& corner : ell) corner *= 5.0f;
    mesh.AddFloor(NavFloor{ell, 0.0f, 0});
    ASSERT_TRUE(mesh.Build());
    NavMeshQuery query(mesh);
    EXPECT_TRUE(query.SamplePosition({2, 0, 8}, 0.1f).has_value());
    EXPECT_FALSE(query.SamplePosition({8, 0, 8}, 0.5f).has_value());
}

}  // namespace
}  // namespace bw::engine
