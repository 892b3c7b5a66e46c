#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/nav/NavCrowd.h"
#include "engine/nav/NavMesh.h"
#include "support/RatioCheck.h"
#include "support/UnitBodiesTown.h"

namespace {

using namespace bw;
using bench::Bodies;
using bench::Extension;
using bench::GridPlace;
using bench::LeftX;
using bench::Places;
using bench::RightX;
using bench::Step;
using bench::Town;
using bench::UseFrames;
using bench::WarmUpFrames;

// One frame of the town: the crowd's step with every body on it, the bodies' behaviours, the beds' usages
// on the town's clock.
void BM_UnitBodiesFrame(benchmark::State& state) {
    Town town;
    for (auto _ : state) town.Frame();
    const size_t inUse = town.Using();
    if (town.bodies.size() != Bodies || inUse == 0) state.SkipWithError("the bodies are not using the beds");
    state.counters["bodies"] = static_cast<double>(town.bodies.size());
    state.counters["using"] = static_cast<double>(inUse);
}

// The same 300 bodies standing where they were spawned, in the same town: what a frame costs when nobody
// walks, the floor a frame of bodies at rest in their places should come near.
void BM_UnitBodiesStill(benchmark::State& state) {
    Town town(false);
    for (auto _ : state) town.Frame();
    if (town.bodies.size() != Bodies) state.SkipWithError("the bodies are not in the town");
    state.counters["bodies"] = static_cast<double>(town.bodies.size());
}

// The cost to beat: 300 bare crowd agents on the same mesh with the same agent settings, doing the same:
// walking to a free place of the other half, staying there for the use's frames, and going again.
void BM_BareCrowdFrame(benchmark::State& state) {
    engine::NavMesh mesh;
    mesh.AddFloor(engine::NavFloor::Rectangle(0, 0, 20, 10));
    mesh.AddObstacle(engine::NavObstacle{{10.0f, 1.0f, 3.5f}, {0.25f, 1.0f, 3.5f}, 0.0f});
    mesh.AddFloor(engine::NavFloor::Rectangle(25, 0, 30, 5));
    mesh.AddFloor(Extension);
    mesh.Build();
    engine::NavCrowd crowd(mesh);
    engine::NavAgentSettings settings;
    settings.speed = 4;
    settings.angularSpeed = 720;
    settings.acceleration = 40;
    settings.radius = 0.3f;
    settings.stoppingDistance = 0.05f;

    struct Walker {
        engine::NavAgent* agent = nullptr;
        int side = 0;
        int place = -1;
        int stay = 0;
    };
    std::mt19937 random(7);
    std::uniform_real_distribution<float> x(0.5f, 9.5f), z(0.5f, 19.5f);
    std::vector<bool> taken[2] = {std::vector<bool>(Places), std::vector<bool>(Places)};
    auto takeFree = [&](int side) {
        std::uniform_int_distribution<int> pick(0, Places - 1);
        for (int tries = 0; tries < 64; ++tries) {
            const int place = pick(random);
            if (!taken[side][static_cast<size_t>(place)]) {
                taken[side][static_cast<size_t>(place)] = true;
                return place;
            }
        }
        return -1;
    };
    auto send = [&](Walker& walker, int side) {
        const int place = takeFree(side);
        if (place < 0) return;
        if (walker.place >= 0) taken[walker.side][static_cast<size_t>(walker.place)] = false;
        walker.side = side;
        walker.place = place;
        walker.stay = -1;
        walker.agent->SetDestination(GridPlace(side == 0 ? LeftX : RightX, place));
    };
    std::vector<Walker> walkers(Bodies);
    for (int i = 0; i < Bodies; ++i) {
        walkers[static_cast<size_t>(i)].agent = &crowd.CreateAgent({x(random), 0.0f, z(random)}, settings);
        send(walkers[static_cast<size_t>(i)], i % 2);
    }
    auto frame = [&] {
        crowd.Step(Step);
        for (Walker& walker : walkers) {
            if (walker.stay < 0) {
                if (!walker.agent->PathPending() &&
                    walker.agent->RemainingDistance() <= settings.stoppingDistance)
                    walker.stay = UseFrames;
            } else if (--walker.stay <= 0) {
                // Another stay when the other half is full.
                walker.stay = UseFrames;
                send(walker, 1 - walker.side);
            }
        }
    };
    for (int i = 0; i < WarmUpFrames; ++i) frame();
    for (auto _ : state) frame();
    benchmark::DoNotOptimize(walkers.front().agent->NextPosition());
}

}  // namespace

BENCHMARK(BM_UnitBodiesFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareCrowdFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UnitBodiesStill)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // The working town's frame against the still one's: measured at 2.2 to 3.6 times on a busy machine (1.3
    // to 1.9 ms against 0.53 to 0.62 ms), where it was 1.9 times (1.7 ms against 0.9 ms) before the bodies at
    // rest skipped the crowd's avoidance sampling; a noisy pair, hence the headroom.
    return bw::bench::RunWithRatioChecks(argc, argv,
                                         {{"BM_UnitBodiesFrame", "BM_BareCrowdFrame", 4.0},
                                          {"BM_UnitBodiesFrame", "BM_UnitBodiesStill", 6.0}});
}
