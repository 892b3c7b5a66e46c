/*
 * Asks a NavMeshQuery for paths, nearest points and rays on fixed scenes, without a crowd or
 * agents. The mesh is built first and must outlive the query that refers to it. A path's result
 * has two parts: the return value tells whether there is a path at all, and its status whether
 * that path reaches the target.
 */
#include "engine/nav/NavMeshQuery.h"

#include <gtest/gtest.h>

#include <cfloat>

#include <glm/geometric.hpp>

#include "engine/log/ScopedCapture.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavScenes.h"

namespace bw::engine {
namespace {

using test::NavScenes;

// Whether the segment a-b (in x, z) touches the rectangle [lo, hi].
bool SegmentCrossesRect(glm::vec3 a, glm::vec3 b, glm::vec2 lo, glm::vec2 hi) {
    // Clips the segment, as a parameter t from 0 to 1, against the rectangle's x range and then
    // its z range. From (5, 2) to (15, 2) against the wall, x leaves t = 0.475 to 0.525 and z = 2
    // lies within 0 to 7, so it crosses.
    const glm::vec2 p(a.x, a.z), d = glm::vec2(b.x, b.z) - p;
    float t0 = 0.0f, t1 = 1.0f;
    for (int axis = 0; axis < 2; ++axis) {
        // Parallel to this pair of sides: dividing by d would blow up, and the position alone
        // decides. A segment of zero length comes here on both axes and becomes a point test.
        if (std::abs(d[axis]) < 1e-9f) {
            if (p[axis] < lo[axis] || p[axis] > hi[axis]) return false;
            continue;
        }
        float ta = (lo[axis] - p[axis]) / d[axis], tb = (hi[axis] - p[axis]) / d[axis];
        // A segment running in the negative direction meets the far side first.
        if (ta > tb) std::swap(ta, tb);
        t0 = std::max(t0, ta);
        t1 = std::min(t1, tb);
        // An empty range means no common point. Equal ends still count, so a mere touch is a
        // crossing.
        if (t0 > t1) return false;
    }
    return true;
}

TEST(NavMeshQueryTest, PathAroundWallIsLongerThanStraightLineAndNeverCrossesIt) {
    auto mesh = NavScenes::WallRoom();
    NavMeshQuery query(*mesh);
    const glm::vec3 from(5, 0, 2), to(15, 0, 2);
    NavPath path;
    ASSERT_TRUE(query.CalculatePath(from, to, NavAreas::All, path));
    EXPECT_EQ(path.Status(), NavPathStatus::Complete);
    ASSERT_GE(path.Corners().size(), 3u);
    // The straight line is 10 long, so the path has to exceed 11.
    EXPECT_GT(path.Length(), glm::distance(from, to) + 1.0f);
    EXPECT_NEAR(path.Corners().front().x, from.x, 0.01f);
    EXPECT_NEAR(path.Corners().back().x, to.x, 0.01f);
    for (size_t i = 1; i < path.Corners().size(); ++i) {
        EXPECT_FALSE(SegmentCrossesRect(path.Corners()[i - 1], path.Corners()[i], NavScenes::WallMin,
                                        NavScenes::WallMax))
            << "segment " << i;
    }
    // Every corner passes beyond the wall's end, where the way round is.
    float farthest = 0;
    // Start and end lie at z = 2, so a value beyond the wall's end at 7 must come from a corner
    // between them. WallMax holds x and z, hence its y.
    for (const glm::vec3& c : path.Corners()) farthest = std::max(farthest, c.z);
    EXPECT_GT(farthest, NavScenes::WallMax.y);
}

TEST(NavMeshQueryTest, UnreachableTargetGivesPartialPathAndOffMeshEndGivesNone) {
    auto mesh = NavScenes::TwoIslands();
    NavMeshQuery query(*mesh);
    NavPath path;
    // True although the target can't be reached: the path leads to a point on the first island
    // instead.
    ASSERT_TRUE(query.CalculatePath({5, 0, 5}, {25, 0, 5}, NavAreas::All, path));
    EXPECT_EQ(path.Status(), NavPathStatus::Partial);
    EXPECT_LT(path.Corners().back().x, 10.0f);

    // The same path object is used again, so this also shows that a failed call clears the corners
    // of the earlier one.
    EXPECT_FALSE(query.CalculatePath({5, 0, 5}, {50, 0, 50}, NavAreas::All, path));
    EXPECT_EQ(path.Status(), NavPathStatus::Invalid);
    EXPECT_TRUE(path.Corners().empty());
}

TEST(NavMeshQueryTest, SamplePositionHonoursRadiusAndAreaMask) {
    NavMesh mesh;
    mesh.AddFloor(NavFloor::Rectangle(0, 0, 10, 10, 0.0f, 0));
    mesh.AddFloor(NavFloor::Rectangle(20, 0, 30, 10, 0.0f, 3));
    ASSERT_TRUE(mesh.Build());
    NavMeshQuery query(mesh);

    // The point hovers 0.5 above the floor; the radius of 1 covers that, and the result is brought
    // down to the mesh.
    auto inside = query.SamplePosition({5, 0.5f, 5}, 1.0f);
    ASSERT_TRUE(inside.has_value());
    EXPECT_NEAR(inside->position.x, 5.0f, 0.01f);
    EXPECT_NEAR(inside->position.y, 0.0f, 0.1f);
    EXPECT_EQ(inside->area, 0);

    // 3 units beyond the first room's edge: out of reach of 1, within reach of 5.
    EXPECT_FALSE(query.SamplePosition({13, 0, 5}, 1.0f).has_value());
    // The first room is 3 away and the second 7, so a radius of 5 reaches just one of them.
    auto near = query.SamplePosition({13, 0, 5}, 5.0f);
    ASSERT_TRUE(near.has_value());
    EXPECT_LT(near->position.x, 10.0f);

    // The same point on the mask of area 3 only finds the second room.
    auto other = query.SamplePosition({13, 0, 5}, FLT_MAX, NavAreas::Mask(3));
    // With no limit on distance the nearer room would win; the mask leaves it out, and the answer
    // comes from beyond x = 20.
    ASSERT_TRUE(other.has_value());
    EXPECT_GT(other->position.x, 20.0f);
    EXPECT_EQ(other->area, 3);
    // No limit finds the mesh from far away.
    EXPECT_TRUE(query.SamplePosition({500, 40, -300}, FLT_MAX).has_value());
}

TEST(NavMeshQueryTest, RaycastStopsAtWallAndPassesInTheOpen) {
    auto mesh = NavScenes::WallRoom();
    NavMeshQuery query(*mesh);
    const NavRaycastHit blocked = query.Raycast({5, 0, 2}, {15, 0, 2});
    EXPECT_TRUE(blocked.hit);
    // The ray ends in front of the wall by less than one unit, which leaves room for the clearance
    // that the mesh keeps from obstacles.
    EXPECT_LT(blocked.position.x, NavScenes::WallMin.x);
    EXPECT_GT(blocked.position.x, NavScenes::WallMin.x - 1.0f);
    // The ray runs along x from 5, so its length is simply the difference in x.
    EXPECT_NEAR(blocked.distance, blocked.position.x - 5.0f, 0.01f);

    // At z = 9 the ray passes beyond the wall's end at 7 and gets to its target.
    const NavRaycastHit open = query.Raycast({5, 0, 9}, {15, 0, 9});
    EXPECT_FALSE(open.hit);
    EXPECT_NEAR(open.position.x, 15.0f, 0.01f);
}

TEST(NavMeshQueryTest, EmptyMeshFindsNothing) {
    ScopedCapture capture;
    NavMesh mesh;
    EXPECT_FALSE(mesh.Build());
    NavMeshQuery query(mesh);
    NavPath path;
    EXPECT_FALSE(query.SamplePosition({0, 0, 0}, FLT_MAX).has_value());
    EXPECT_FALSE(query.CalculatePath({0, 0, 0}, {1, 0, 1}, NavAreas::All, path));
    // A ray with no mesh to start on counts as blocked, so the absence of a hit means that the way
    // was really found open.
    EXPECT_TRUE(query.Raycast({0, 0, 0}, {1, 0, 1}).hit);
}

}  // namespace
}  // namespace bw::engine
