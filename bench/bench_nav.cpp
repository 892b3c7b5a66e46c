/*
 * Measures crowd movement and path finding on a walled floor, each against a plain version of the
 * same work. One wall list becomes the obstacles of the navigation mesh and also answers the
 * Blocked test, which picks the walkable points and fills the grid. Both sides of a pair draw
 * their points with the same seeds, so they begin with the same starts and goals. The main
 * function bounds the time ratio of each pair.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <queue>
#include <random>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "engine/nav/NavCrowd.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshQuery.h"
#include "support/RatioCheck.h"

using namespace bw::engine;

namespace {

// A clinic-sized floor: a 60 x 40 hall split into 4 x 3 rooms of 15 x 13.3 by walls 0.3 thick, each wall
// with a 2-wide doorway in its middle.
struct Clinic {
    static constexpr float Width = 60.0f, Depth = 40.0f;
    std::vector<NavObstacle> walls;

    Clinic() {
        const float roomWidth = Width / 4, roomDepth = Depth / 3;
        for (int i = 1; i < 4; ++i) {  // walls across x, split by doorways at each room's middle
            for (int j = 0; j < 3; ++j) {
                // For i = 1 and j = 0, x is 15 and mid is 6.67, so the two pieces run over z from
                // 0 to 5.67 and from 7.67 to 13.33, with the doorway between them.
                const float x = i * roomWidth, z0 = j * roomDepth, z1 = z0 + roomDepth, mid = (z0 + z1) / 2;
                Add({x - 0.15f, z0}, {x + 0.15f, mid - 1});
                Add({x - 0.15f, mid + 1}, {x + 0.15f, z1});
            }
        }
        for (int j = 1; j < 3; ++j) {
            for (int i = 0; i < 4; ++i) {
                const float z = j * roomDepth, x0 = i * roomWidth, x1 = x0 + roomWidth, mid = (x0 + x1) / 2;
                Add({x0, z - 0.15f}, {mid - 1, z + 0.15f});
                Add({mid + 1, z - 0.15f}, {x1, z + 0.15f});
            }
        }
    }
    // Takes opposite corners on the floor, where the vectors' y is the world's z, and stores a
    // centre with half extents. Corners at x 14.85 and 15.15 give centre 15 and half extent 0.15.
    // The lower corner has to come first, or the half extents turn negative. Heights run from 0 to
    // 2.
    void Add(glm::vec2 lo, glm::vec2 hi) {
        walls.push_back(
            {{(lo.x + hi.x) / 2, 1.0f, (lo.y + hi.y) / 2}, {(hi.x - lo.x) / 2, 1.0f, (hi.y - lo.y) / 2}, 0});
    }
    // Each call builds a new mesh that the caller owns. The floor and walls go in before Build.
    std::unique_ptr<NavMesh> Mesh() const {
        auto mesh = std::make_unique<NavMesh>();
        mesh->AddFloor(NavFloor::Rectangle(0, 0, Width, Depth));
        for (const NavObstacle& wall : walls) mesh->AddObstacle(wall);
        mesh->Build();
        return mesh;
    }
    // Grows each wall by the margin on both axes and treats it as axis-aligned. A margin of 0.6
    // around the wall at x = 15 blocks x from 14.25 to 15.75. The floor's outer edge counts as a
    // wall too.
    bool Blocked(glm::vec2 p, float margin) const {
        for (const NavObstacle& w : walls) {
            if (std::abs(p.x - w.center.x) <= w.halfExtents.x + margin &&
                std::abs(p.y - w.center.z) <= w.halfExtents.z + margin) {
                return true;
            }
        }
        return p.x < margin || p.y < margin || p.x > Width - margin || p.y > Depth - margin;
    }
};

const Clinic& TheClinic() {
    static const Clinic clinic;
    return clinic;
}

// Random walkable points, the same in every run.
std::vector<glm::vec3> Points(size_t count, uint32_t seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> x(0, Clinic::Width), z(0, Clinic::Depth);
    std::vector<glm::vec3> points;
    while (points.size() < count) {
        const glm::vec2 p(x(random), z(random));
        // Blocked draws are thrown away and drawn again until the count is reached. The 0.6 margin
        // also keeps each point's grid cell free: the cell's centre is at most 0.25 away on either
        // axis, which leaves at least 0.35 against the grid's margin of 0.3.
        if (!TheClinic().Blocked(p, 0.6f)) points.emplace_back(p.x, 0.0f, p.y);
    }
    return points;
}

constexpr int Agents = 300;
constexpr int Steps = 1000;
constexpr float Step = 0.02f;

// 300 agents walking between random places of the clinic for 1,000 steps.
void CrowdSteps(benchmark::State& state) {
    // Declared before the crowd that is built on it, so it is destroyed after the crowd.
    auto mesh = TheClinic().Mesh();
    NavCrowd crowd(*mesh);
    const auto starts = Points(Agents, 1), goals = Points(4096, 2);
    NavAgentSettings settings;
    settings.radius = 0.3f;
    settings.avoidance = NavAvoidance::Medium;
    std::vector<NavAgent*> agents;
    // Runs on through all iterations and wraps at the 4,096 goals. The agents are not reset
    // either, so an iteration continues where the last one ended.
    size_t next = 0;
    for (const glm::vec3& start : starts) {
        agents.push_back(&crowd.CreateAgent(start, settings));
        agents.back()->SetDestination(goals[next++ % goals.size()]);
    }
    for (auto _ : state) {
        for (int step = 0; step < Steps; ++step) {
            crowd.Step(Step);
            for (NavAgent* agent : agents) {
                // A finished agent gets its next goal at once, which keeps the whole crowd
                // walking. While a path is pending the goal is left alone, so a destination just
                // set is not replaced before its path is ready.
                if (!agent->PathPending() && agent->RemainingDistance() <= 0.0f) {
                    agent->SetDestination(goals[next++ % goals.size()]);
                }
            }
        }
        benchmark::DoNotOptimize(agents.front()->NextPosition());
    }
}
BENCHMARK(CrowdSteps)->Unit(benchmark::kMillisecond);

// The plain form of the same work: 300 points that step straight at their goals and push apart from
// each other pairwise, with no mesh, no paths and no walls.
void PlainCrowdSteps(benchmark::State& state) {
    const auto starts = Points(Agents, 1), goals = Points(4096, 2);
    std::vector<glm::vec2> positions, targets;
    size_t next = 0;
    for (const glm::vec3& start : starts) {
        positions.emplace_back(start.x, start.z);
        const glm::vec3 goal = goals[next++ % goals.size()];
        targets.emplace_back(goal.x, goal.z);
    }
    std::vector<glm::vec2> push(positions.size());
    for (auto _ : state) {
        for (int step = 0; step < Steps; ++step) {
            // Pushes are summed from the positions at the start of the step and applied after all
            // pairs are done, so no pair sees a half-moved crowd.
            std::fill(push.begin(), push.end(), glm::vec2(0));
            for (size_t a = 0; a < positions.size(); ++a) {
                for (size_t b = a + 1; b < positions.size(); ++b) {
                    const glm::vec2 d = positions[a] - positions[b];
                    const float distance = glm::length(d);
                    // Two points at the same place have no direction to part in and would divide
                    // by zero, so they are left out. The limit of 0.6 is twice the mesh agents'
                    // radius.
                    if (distance > 0.0f && distance < 0.6f) {
                        // Each point takes half of the overlap: at a distance of 0.4 both move 0.1
                        // and end 0.6 apart.
                        const glm::vec2 shove = d / distance * (0.6f - distance) * 0.5f;
                        push[a] += shove;
                        push[b] -= shove;
                    }
                }
            }
            for (size_t i = 0; i < positions.size(); ++i) {
                const glm::vec2 to = targets[i] - positions[i];
                const float distance = glm::length(to);
                // An arrived point spends this step on picking a goal. The test also keeps the
                // division below away from zero.
                if (distance < 0.05f) {
                    const glm::vec3 goal = goals[next++ % goals.size()];
                    targets[i] = {goal.x, goal.z};
                } else {
                    // A stride is at most 3.5 * 0.02 = 0.07, and the minimum stops a point from
                    // overshooting a nearer target.
                    positions[i] += to / distance * std::min(distance, 3.5f * Step);
                }
                positions[i] += push[i];
            }
        }
        benchmark::DoNotOptimize(positions.front());
    }
}
BENCHMARK(PlainCrowdSteps)->Unit(benchmark::kMillisecond);

constexpr int Queries = 200;

// 200 paths with their corners between random places of the clinic mesh.
void MeshPathQueries(benchmark::State& state) {
    auto mesh = TheClinic().Mesh();
    NavMeshQuery query(*mesh);
    const auto from = Points(Queries, 3), to = Points(Queries, 4);
    NavPath path;
    float total = 0;
    for (auto _ : state) {
        for (int i = 0; i < Queries; ++i) {
            query.CalculatePath(from[i], to[i], NavAreas::All, path);
            // Summing the lengths makes the final value depend on every path, so none can be
            // optimized away.
            total += path.Length();
        }
        benchmark::DoNotOptimize(total);
    }
    state.counters["paths/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * Queries, benchmark::Counter::kIsRate);
}
BENCHMARK(MeshPathQueries)->Unit(benchmark::kMillisecond);

// The plain form: A* over a 0.5-unit occupancy grid of the same clinic (8 neighbours, octile distance).
void GridPathQueries(benchmark::State& state) {
    constexpr float Cell = 0.5f;
    // 120 by 80 cells, 9,600 in all, stored row by row along x.
    const int width = static_cast<int>(Clinic::Width / Cell), depth = static_cast<int>(Clinic::Depth / Cell);
    std::vector<uint8_t> blocked(static_cast<size_t>(width * depth));
    for (int z = 0; z < depth; ++z) {
        for (int x = 0; x < width; ++x) {
            // A cell is judged by its centre. With the 0.3 margin a doorway is still 1.4 wide,
            // enough for at least two centres, so the rooms stay connected.
            blocked[static_cast<size_t>(z * width + x)] =
                TheClinic().Blocked({(x + 0.5f) * Cell, (z + 0.5f) * Cell}, 0.3f);
        }
    }
    const auto from = Points(Queries, 3), to = Points(Queries, 4);
    std::vector<float> cost(blocked.size());
    std::vector<int> parent(blocked.size());
    auto cellOf = [&](glm::vec3 p) {
        return static_cast<int>(p.z / Cell) * width + static_cast<int>(p.x / Cell);
    };
    float total = 0;
    for (auto _ : state) {
        for (int i = 0; i < Queries; ++i) {
            // Infinity marks a cell not reached yet, so the first route to it always wins.
            std::fill(cost.begin(), cost.end(), INFINITY);
            const int start = cellOf(from[i]), goal = cellOf(to[i]);
            const int gx = goal % width, gz = goal / width;
            auto heuristic = [&](int c) {
                const float dx = std::abs(c % width - gx), dz = std::abs(c / width - gz);
                // Diagonal steps replace pairs of straight ones, and 0.5858 is 2 - 1.4142. For 3
                // cells by 1 this gives (4 - 0.5858) * 0.5 = 1.71, the cost on an empty grid, so
                // walls can only make the real cost higher.
                return (dx + dz - 0.5858f * std::min(dx, dz)) * Cell;
            };
            using Entry = std::pair<float, int>;
            // std::greater turns the queue into a min-heap, with the lowest estimate on top.
            std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
            cost[static_cast<size_t>(start)] = 0;
            open.emplace(heuristic(start), start);
            while (!open.empty()) {
                const auto [f, c] = open.top();
                open.pop();
                if (c == goal) break;
                // A cell is pushed again whenever a cheaper route is found, and its old entries
                // stay queued. Taking the heuristic off recovers the cost an entry was pushed
                // with, and a dearer one is skipped. The tolerance keeps float rounding from
                // discarding the current entry.
                if (f - heuristic(c) > cost[static_cast<size_t>(c)] + 1e-4f) continue;
                const int cx = c % width, cz = c / width;
                for (int dz = -1; dz <= 1; ++dz) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = cx + dx, nz = cz + dz;
                        // Checked on x and z before the index is formed, since an x of -1 would
                        // otherwise land in the previous row.
                        if ((dx == 0 && dz == 0) || nx < 0 || nz < 0 || nx >= width || nz >= depth) continue;
                        const int n = nz * width + nx;
                        if (blocked[static_cast<size_t>(n)]) continue;
                        const float g =
                            cost[static_cast<size_t>(c)] + ((dx != 0 && dz != 0) ? 1.4142f : 1.0f) * Cell;
                        if (g < cost[static_cast<size_t>(n)]) {
                            cost[static_cast<size_t>(n)] = g;
                            parent[static_cast<size_t>(n)] = c;
                            open.emplace(g + heuristic(n), n);
                        }
                    }
                }
            }
            total += cost[static_cast<size_t>(goal)];
        }
        benchmark::DoNotOptimize(total);
    }
    state.counters["paths/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * Queries, benchmark::Counter::kIsRate);
}
BENCHMARK(GridPathQueries)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Each entry names the measured function, its baseline and the highest allowed ratio. If the
    // grid takes 10 ms, the mesh queries may take 5 ms.
    return bw::bench::RunWithRatioChecks(
        argc, argv, {{"CrowdSteps", "PlainCrowdSteps", 40.0}, {"MeshPathQueries", "GridPathQueries", 0.5}});
}
