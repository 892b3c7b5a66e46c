// One game day of the first clinic as `brightward --headless` plays it on a fresh data folder, its start-up
// included, with 100 more patients sent to its registration once its first body is in the scene, against
// as many frames of the same kind of frame loop with nothing in it. The goal is a game day in under 1 s of
// wall time; the bound is generous, since the day runs 86,400 frames and every unit's graph and agent work
// in each of them.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <memory>

#include "GameHost.h"
#include "GameWindow.h"
#include "GameWorld.h"
#include "Options.h"
#include "data/units/UnitIds.h"
#include "engine/io/Resources.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/ManualClock.h"
#include "engine/net/LocalServicesProcess.h"
#include "engine/objects/World.h"
#include "logic/units/UnitsController.h"
#include "scene/units/UnitView.h"
#include "support/RatioCheck.h"
#include "support/TempFolder.h"

namespace {

using namespace bw;
namespace fs = std::filesystem;

// A game day at the clinic's time speed of 60, in seconds of the frame loop, and the start-up before it.
constexpr double GameDay = 24 * 60;
constexpr double StartUp = 20;
constexpr int ExtraPatients = 100;

int64_t& DayFrames() {
    static int64_t frames = 0;
    return frames;
}

// The local services beside the game, one folder above the benchmarks.
std::string ServicesExecutable() {
    return (fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "brightward-services").string();
}

void FirstClinicDay(benchmark::State& state) {
    size_t patients = 0;
    for (auto _ : state) {
        test::TempFolder folder;
        app::Options options;
        options.headless = true;
        options.gameSeconds = StartUp + GameDay;
        options.dataDir = folder.Path();
        auto services = engine::LocalServicesProcess::Start(
            {ServicesExecutable(), engine::Resources::DefaultRoot(), folder.Path()});
        if (services) options.servicesUrl = services->BaseUrl();
        app::GameHost host(options);
        auto window = app::GameWindow::Create(options, host.Loop());
        app::GameWorld game(host, *window);
        if (!game.Load()) {
            state.SkipWithError("the game did not start");
            return;
        }
        // Once the clinic's first body stands in the scene, the guests' line gets a hundred more.
        bool sent = false;
        auto send = host.Loop().Add(engine::Phase::Update, [&] {
            if (sent) return;
            auto* body = game.World().FindComponent<UnitView>(false);
            if (!body || !body->Units()) return;
            const UnitId* guest = nullptr;
            if (!UnitIds::TryGet("Guest", guest)) return;
            for (int i = 0; i < ExtraPatients; ++i) body->Units()->Add(guest, false);
            sent = true;
        });
        const auto start = std::chrono::steady_clock::now();
        host.Run();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        DayFrames() = host.Loop().GetTime().FrameCount();
        patients = sent ? ExtraPatients : 0;
    }
    state.counters["frames"] = static_cast<double>(DayFrames());
    state.counters["patients"] = static_cast<double>(patients);
}
BENCHMARK(FirstClinicDay)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

// The same number of frames of a frame loop on a manual clock over an empty world. One pass is a few
// milliseconds and varies by half from run to run, so the time is the median of several passes.
void EmptyFrames(benchmark::State& state) {
    constexpr int Passes = 15;
    for (auto _ : state) {
        const int64_t frames = DayFrames() > 0 ? DayFrames() : static_cast<int64_t>((StartUp + GameDay) * 60);
        std::array<double, Passes> seconds{};
        for (double& pass : seconds) {
            engine::ManualClock clock;
            engine::FrameLoop loop(clock);
            engine::World world(loop);
            const auto start = std::chrono::steady_clock::now();
            for (int64_t i = 0; i < frames; ++i) {
                clock.Advance(1.0 / 60);
                loop.RunFrame();
            }
            pass = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
        std::nth_element(seconds.begin(), seconds.begin() + Passes / 2, seconds.end());
        state.SetIterationTime(seconds[Passes / 2]);
    }
}
BENCHMARK(EmptyFrames)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

// Measured in a release build at about 23,000 times the empty frames' median pass (70 s of CPU for the day
// with some 110 units, 3 ms a pass; 62 to 72 s for the day from run to run on the same machine), where an
// earlier machine took 84 to 189 s before trigger pairs were kept to colliders that someone listens to and
// before save passes stopped waiting for the previous pass's files: on a busy disk the frames waited up to
// 106 s for it. The crowd's step of the agents that really walk is now most of the frame. Far from the goal
// of a day in 1 s, so the bound keeps the day from getting slower again, with room for a busy machine,
// which slows the day more than the empty frames.
int main(int argc, char** argv) {
    return bw::bench::RunWithRatioChecks(
        argc, argv,
        {{"FirstClinicDay/iterations:1/manual_time", "EmptyFrames/iterations:1/manual_time", 32000.0,
          bw::bench::TimeBasis::Wall}});
}
