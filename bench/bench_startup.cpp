// The cold start of the game's composition: the root scene of content/ from the data scope's wake to the
// controller scope's build, with every slot loaded from the files of an earlier run, against loading the
// same slot files alone (the same storage asset, kinds and save target) in the same run. The composition
// adds the scopes, their registrations and the eleven-or-so frames of the chain on a manual clock.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "BuildPaths.h"
#include "data/DataScope.h"
#include "data/DataTypes.h"
#include "data/LocationSlot.h"
#include "data/TutorialSlot.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/SceneLoader.h"
#include "engine/io/DataFolder.h"
#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/ManualClock.h"
#include "engine/net/HttpClient.h"
#include "engine/objects/World.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/tasks/TaskScheduler.h"
#include "foundation/SingletonUtility.h"
#include "foundation/persistence/LocalDistributor.h"
#include "logic/ControllerScope.h"
#include "logic/LogicTypes.h"
#include "platform/FacebookSdk.h"
#include "sdk/SdkTypes.h"
#include "support/RatioCheck.h"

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
        DataTypes::Register(shared);
        LogicTypes::Register(shared);
        SdkTypes::Register(shared);
        return shared;
    }();
    return types;
}

// One start of the game's composition; `ready` tells when it is complete.
struct Composition {
    engine::ManualClock clock;
    engine::FrameLoop loop{clock};
    engine::TaskScheduler scheduler{loop};
    engine::HttpClient http{scheduler.MainThread()};
    engine::DataFolder folder{SaveFolder()};
    engine::AssetDatabase assets{BW_CONTENT_DIR, Types()};
    engine::World world{loop};
    SingletonUtility::Run singletons{world, assets};
    engine::Subscription providedFolder = world.Services().Provide(folder);
    engine::Subscription providedHttp = world.Services().Provide(http);
    engine::Subscription providedAssets = world.Services().Provide(assets);
    // The social SDK reports itself at once, so that the SDK's start-up takes its shortest time.
    platform::FacebookSdk socialSdk = Initialized();
    engine::Subscription providedSocialSdk = world.Services().Provide(socialSdk);

    static platform::FacebookSdk Initialized() {
        platform::FacebookSdk sdk;
        sdk.Initialize();
        return sdk;
    }

    bool Start() {
        engine::SceneLoader(world, assets).Load("Game/Scenes/Root", engine::SceneLoader::Mode::Single);
        // The SDK reports itself initialized 1.5 s after consent, then the chain counts its frames: long
        // frames reach the end of the chain in few of them, so that the chain's own work is measured.
        for (int frame = 0; frame < 200; ++frame) {
            clock.Advance(0.1);
            loop.RunFrame();
            if (auto* controllers = world.FindComponent<ControllerScope>();
                controllers && controllers->IsBuilt())
                return true;
        }
        return false;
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
void WriteEarlierRun() {
    Composition game;
    if (!game.Start()) return;
    auto* data = game.world.FindComponent<DataScope>();
    auto* tutorial = data->storage->Get<TutorialSlot>();
    tutorial->FinishedScenarios = {"Intro", "Shop", "Patients"};
    tutorial->SetDirty();
    auto* location = data->storage->Get<LocationSlot>("Clinic");
    for (int i = 0; i < 40; ++i) location->items.Get("Item" + std::to_string(i), true)->SetValue(i);
    data->storage->SaveNow();
}

}  // namespace

BENCHMARK(BM_ComposeGame);
BENCHMARK(BM_LoadSlotsAlone);

// The composition starts the SDK object too, whose start-up takes its own frames before the chain goes on,
// reads the module, schedule, locations, units and profiles tables and builds the owned location's scope
// with its module tree and units (about six to eight times the loading alone, release build, on a busy
// machine): more than twelve times would mean the composition does work of its own.
int main(int argc, char** argv) {
    bw::engine::Log::ClearSinks();
    std::string pattern = (fs::temp_directory_path() / "bw-bench-startup-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return 1;
    SaveFolder() = pattern;
    WriteEarlierRun();
    const int status =
        bw::bench::RunWithRatioChecks(argc, argv, {{"BM_ComposeGame", "BM_LoadSlotsAlone", 12.0}});
    std::error_code ignored;
    fs::remove_all(SaveFolder(), ignored);
    return status;
}
