/*
 * Tests what agents do to each other within one NavCrowd: a packed block of a hundred walks
 * through a corridor into a hall, and one agent is destroyed while another goes on. After each
 * crowd step the first test measures the distances between all pairs and ticks off arrivals. Both
 * tests keep pointers or references to agents while others are created or destroyed, so an agent's
 * address has to stay the same as long as it exists.
 */
#include "engine/nav/NavCrowd.h"

#include <gtest/gtest.h>

#include <vector>

#include <glm/geometric.hpp>

#include "engine/nav/NavScenes.h"

namespace bw::engine {
namespace {

using test::NavScenes;
constexpr float Step = 0.02f;

float Horizontal(glm::vec3 a, glm::vec3 b) {
    return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
}

TEST(NavCrowdTest, HundredAgentsCrossACorridorAndAllArriveWithoutLastingOverlaps) {
    auto mesh = NavScenes::Corridor();
    NavCrowd crowd(*mesh);
    NavAgentSettings settings;
    settings.radius = 0.2f;
    settings.speed = 3.0f;
    settings.avoidance = NavAvoidance::Medium;

    std::vector<NavAgent*> agents;
    std::vector<glm::vec3> targets;
    for (int column = 0; column < 10; ++column) {
        for (int row = 0; row < 10; ++row) {
            // Rows run from z = 0.55 to 5.5 inside the 6-wide corridor. Neighbours start 0.55
            // apart, while two agents of radius 0.2 touch at 0.4.
            const float z = 0.55f + row * 0.55f;
            agents.push_back(&crowd.CreateAgent({1.0f + column * 0.8f, 0, z}, settings));
            // Places in the hall with room between them; the front column goes farthest.
            targets.push_back({31.0f + column * 1.3f, 0, -4.0f + row * 1.3f});
        }
    }
    for (size_t i = 0; i < agents.size(); ++i) ASSERT_TRUE(agents[i]->SetDestination(targets[i]));

    // Steps in a row that each pair has spent deeply overlapped (closer than one radius).
    std::vector<int> overlapRun(agents.size() * agents.size(), 0);
    int longestOverlap = 0;
    std::vector<bool> arrived(agents.size(), false);
    size_t arrivedCount = 0;
    // At most 2500 steps of 0.02 s, so 50 simulated seconds; the loop ends earlier once everyone
    // has arrived.
    for (int step = 0; step < 2500 && arrivedCount < agents.size(); ++step) {
        crowd.Step(Step);
        for (size_t a = 0; a < agents.size(); ++a) {
            for (size_t b = a + 1; b < agents.size(); ++b) {
                // The table is a flat square indexed by a * count + b. As b is always greater than
                // a, a pair has a single entry.
                int& run = overlapRun[a * agents.size() + b];
                const float d = Horizontal(agents[a]->NextPosition(), agents[b]->NextPosition());
                // One step apart sets the run back to 0, so brief contacts do not add up. The
                // limit of 50 steps below is one second.
                run = d < settings.radius ? run + 1 : 0;
                longestOverlap = std::max(longestOverlap, run);
            }
            // The flag makes sure that an agent is counted once, though its distance stays at 0 in
            // later steps.
            if (!arrived[a] && !agents[a]->PathPending() && agents[a]->RemainingDistance() <= 0.0f) {
                EXPECT_LT(Horizontal(agents[a]->NextPosition(), targets[a]), 0.01f) << "agent " << a;
                arrived[a] = true;
                ++arrivedCount;
            }
        }
    }
    EXPECT_EQ(arrivedCount, agents.size());
    // Bumping in the packed start is allowed; staying inside each other for a second is not.
    EXPECT_LT(longestOverlap, 50);
}

TEST(NavCrowdTest, DestroyedAgentIsGoneAndOthersStay) {
    auto mesh = NavScenes::Corridor();
    NavCrowd crowd(*mesh);
    NavAgent& first = crowd.CreateAgent({2, 0, 3}, {});
    NavAgent& second = crowd.CreateAgent({4, 0, 3}, {});
    // The ids are read beforehand because the reference to the first agent must not be used after
    // DestroyAgent.
    const NavAgentId firstId = first.Id(), secondId = second.Id();
    crowd.DestroyAgent(firstId);
    EXPECT_EQ(crowd.Find(firstId), nullptr);
    EXPECT_EQ(crowd.Find(secondId), &second);
    EXPECT_EQ(crowd.AgentCount(), 1u);
    ASSERT_TRUE(second.SetDestination({10, 0, 3}));
    for (int i = 0; i < 300; ++i) crowd.Step(Step);
    EXPECT_LT(Horizontal(second.NextPosition(), {10, 0, 3}), 0.05f);
}

}  // namespace
}  // namespace bw::engine
