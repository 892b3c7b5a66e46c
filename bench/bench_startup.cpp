// The cold start of the game's composition, as the executable composes it headless: the game's host, world
// and root scene from construction to the controller scope's build, with every slot loaded from the files
// of an earlier run, against loading the same slot files alone (the same storage asset, kinds and save
// target) in the same run. The composition adds the host's services, the scopes, their registrations and
// the frames of the chain, the SDK's start-up among them.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "BuildPaths.h"
#include "GameHost.h"
#include "GameWindow.h"
#include "GameWorld.h"
#include "Options.h"
#include "data/DataScope.h"
#include "data/TutorialSlot.h"
#include "data/locations/LocationSlot.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/ManualClock.h"
#include "engine/objects/World.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/tasks/TaskScheduler.h"
#include "foundation/persistence/LocalDistributor.h"
#include "logic/startup/ControllerScope.h"
#include "support/RatioCheck.h"
#include "ui/GameTypes.h"

namespace {

using namespace bw;
namespace fs = std::filesystem;

fs::path& SaveFolder() {
    static fs::path folder;
    return folder;
}

engine::TypeRegistry& Types() {
    static engine::TypeRegistry& types = []() -> engine::TypeRegistry& {
        auto& shared = engine::TypeRegistry::Shared();
        GameTypes::Register(shared);
        return shared;
    }();
    return types;
}

// One headless start of the game on the save folder, with no web services to reach (their requests fail at
// once), run until its controller scope is built.
struct Composition {
    app::Options options = Headless();
    app::GameHost host{options};
    std::unique_ptr<app::GameWindow> window = app::GameWindow::Create(options, host.Loop());
    app::GameWorld game{host, *window};

    static app::Options Headless() {
        app::Options options;
        options.headless = true;
        options.dataDir = SaveFolder();
        options.servicesUrl = "http://127.0.0.1:9";
        // A bound for a chain that never ends: far beyond the SDK's start-up and the chain's frames.
        options.gameSeconds = 30;
        return options;
    }

    bool Start() {
        if (!game.Load()) return false;
        bool built = false;
        auto watch = host.Loop().Add(engine::Phase::Update, [&] {
            auto* controllers = game.World().FindComponent<ControllerScope>();
            if (!controllers || !controllers->IsBuilt()) return;
            built = true;
            host.Loop().Application().RequestQuit();
        });
        host.Run();
        return built;
    }
};

void BM_ComposeGame(benchmark::State& state) {
    for (auto _ : state) {
        Composition game;
        if (!game.Start()) state.SkipWithError("the controller scope was not built");
    }
}

void BM_LoadSlotsAlone(benchmark::State& state) {
    for (auto _ : state) {
        engine::ManualClock clock;
        engine::FrameLoop loop{clock};
        engine::TaskScheduler scheduler{loop};
        engine::AssetDatabase assets{BW_CONTENT_DIR, Types()};
        auto storage = assets.Load<Storage>("Game/Foundation/Storage");
        auto initializer = storage->InitBegin();
        DataScope::AddSlots(initializer);
        initializer.AddDistributor(std::make_unique<LocalDistributor>(1.0, ".slot", SaveFolder()));
        initializer.InitEnd();
        benchmark::DoNotOptimize(storage->IsInitialized());
    }
}

// A first run that leaves the files a played game has: every slot start-up writes, the tutorial and a
// location.
bool WriteEarlierRun() {
    Composition game;
    if (!game.Start()) return false;
    auto* data = game.game.World().FindComponent<DataScope>();
    auto* tutorial = data->storage->Get<TutorialSlot>();
    tutorial->FinishedScenarios = {"Intro", "Shop", "Patients"};
    tutorial->SetDirty();
    auto* location = data->storage->Get<LocationSlot>("Clinic");
    for (int i = 0; i < 40; ++i) location->items.Get("Item" + std::to_string(i), true)->SetValue(i);
    data->storage->SaveNow();
    return true;
}

}  // namespace

BENCHMARK(BM_ComposeGame);
BENCHMARK(BM_LoadSlotsAlone);

// The composition builds the host's services (preferences, the texts of the player's language), reads the
// root scene, the tables and the graphs of content/, waits out the SDK's start-up in frames and builds the
// owned location's scope with its module tree and units: about 40 to 66 times the loading alone, release
// build, with the lessons and screens now shipped, most of it reading content. The loading alone is about a
// millisecond of CPU beside waits for the disk and varies by a third from run to run, which moves the ratio
// as much; more than 90 times would mean the composition does work of its own.
int main(int argc, char** argv) {
    std::string pattern = (fs::temp_directory_path() / "bw-bench-startup-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return 1;
    SaveFolder() = pattern;
    if (!WriteEarlierRun())
        std::fprintf(stderr, "The earlier run did not start: see its log in %s\n", pattern.c_str());
    const int status =
        bw::bench::RunWithRatioChecks(argc, argv, {{"BM_ComposeGame", "BM_LoadSlotsAlone", 90.0}});
    std::error_code ignored;
    fs::remove_all(SaveFolder(), ignored);
    return status;
}
