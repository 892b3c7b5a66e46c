#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <string>

#include "BuildPaths.h"
#include "core/time/TimeController.h"
#include "core/time/TimeInfo.h"
#include "core/time/TimeSlot.h"
#include "data/locations/LocationLayout.h"
#include "data/locations/LocationSlot.h"
#include "data/locations/LocationTimeSlot.h"
#include "data/locations/LocationsInfo.h"
#include "data/modules/ModulesInfo.h"
#include "data/params/ParamsInfo.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Template.h"
#include "engine/di/LifetimeScope.h"
#include "engine/log/ScopedCapture.h"
#include "engine/net/HttpClient.h"
#include "engine/objects/World.h"
#include "engine/reflect/TypeRegistry.h"
#include "foundation/SingletonUtility.h"
#include "logic/locations/LocationController.h"
#include "scene/LocationView.h"
#include "support/LoopFixture.h"
#include "support/RatioCheck.h"
#include "support/ShownLocation.h"
#include "support/TempFolder.h"
#include "ui/GameTypes.h"

namespace {

using namespace bw;

constexpr int Props = 300;

engine::TypeRegistry& Types() {
    static engine::TypeRegistry& types = []() -> engine::TypeRegistry& {
        auto& shared = engine::TypeRegistry::Shared();
        GameTypes::Register(shared);
        return shared;
    }();
    return types;
}

// The shipped larger clinic's scene with 300 props more (a box each, on the floors), written to a file:
// every module of the location with its level views and floors.
std::string WriteScene(const std::filesystem::path& file) {
    std::ifstream in(std::filesystem::path(BW_CONTENT_DIR) / "Game/Scenes/HillsideSanatorium.json");
    nlohmann::json scene = nlohmann::json::parse(in);
    nlohmann::json* found = nullptr;
    for (nlohmann::json& object : scene["objects"]) {
        if (object.value("name", "") == "Location") found = &object;
    }
    if (!found) throw std::runtime_error("the shipped scene has no object named Location");
    nlohmann::json& location = *found;
    for (int i = 0; i < Props; ++i) {
        location["children"].push_back({{"name", "Prop" + std::to_string(i)},
                                        {"position", {(i % 30) * 0.45 - 6.75, 0, (i / 30) * 2.4 - 12}},
                                        {"scale", {0.3, 0.4, 0.3}},
                                        {"components",
                                         {{{"$type", "Engine.World.MeshRenderer"},
                                           {"Mesh", "Game/Scenes/Meshes/Floor"},
                                           {"Color", "#8A7A66FF"}}}}});
    }
    std::ofstream(file) << scene.dump();
    return file.string();
}

std::string ReadText(const std::string& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Stage {
    engine::ScopedCapture quiet;
    test::LoopFixture frames;
    engine::AssetDatabase assets{BW_CONTENT_DIR, Types()};
    engine::World world{frames.loop};
    SingletonUtility::Run singletons{world, assets};
    std::shared_ptr<ParamsInfo> params = assets.Load<ParamsInfo>("Game/Data/Params/ParamsInfo");
    std::shared_ptr<ModulesInfo> modules = assets.Load<ModulesInfo>("Game/Data/Modules/ModulesInfo");
    std::shared_ptr<LocationsInfo> locations =
        assets.Load<LocationsInfo>("Game/Data/Locations/LocationsInfo");
    std::shared_ptr<LocationLayout> layout =
        assets.Load<LocationLayout>("Game/Data/Locations/HillsideSanatoriumLayout");
    engine::HttpClient http{frames.scheduler.MainThread()};
    TimeInfo timeInfo;
    TimeSlot timeSlot;
    TimeController time{timeInfo, timeSlot, http, frames.loop};
    std::unique_ptr<test::ShownLocation> shown;
    test::TempFolder folder;
    std::string file = WriteScene(folder / "Scene.json");

    Stage() {
        timeInfo.SetUrlUnixTime("http://127.0.0.1:9/timestamp.php");
        std::shared_ptr<LocationInfo> record;
        locations->TryGet(layout->Location(), record);
        shown = std::make_unique<test::ShownLocation>(
            world, record, test::ShownLocation::Tables{*locations, *params, *modules}, time,
            frames.loop.Application(), "LocationScope");
    }
};

// The cost to beat: reading the scene's file and parsing its JSON.
void BM_ReadAndParseSceneJson(benchmark::State& state) {
    Stage stage;
    size_t objects = 0;
    for (auto _ : state) {
        nlohmann::json json = nlohmann::json::parse(ReadText(stage.file));
        objects += json["objects"].size();
    }
    benchmark::DoNotOptimize(objects);
}

// The whole load of the scene under its location's scope: reading, parsing, reading the objects and their
// components, making them, building the scene's scope and injecting the scene, then the location view's
// start that registers every module view and shows its level; the unload after it is outside the timing.
void BM_LoadLocationScene(benchmark::State& state) {
    Stage stage;
    size_t views = 0;
    for (auto _ : state) {
        nlohmann::json json = nlohmann::json::parse(ReadText(stage.file));
        auto tree = engine::Template::Parse(json, stage.file, Types(), &stage.assets);
        if (!tree) {
            state.SkipWithError("the scene could not be read");
            return;
        }
        engine::Scene& scene = stage.world.CreateScene(tree->SceneName());
        {
            auto parent = engine::LifetimeScope::EnqueueParent(stage.shown->Scope());
            tree->InstantiateInto(stage.world, scene);
        }
        stage.frames.Frame();
        auto* view = stage.world.FindComponent<LocationView>();
        views += view ? view->ModuleViews().size() : 0;
        state.PauseTiming();
        stage.world.UnloadScene(scene);
        stage.frames.Frame();
        state.ResumeTiming();
    }
    if (views == 0) state.SkipWithError("the scene registered no module view");
    state.counters["views"] = static_cast<double>(views) / static_cast<double>(state.iterations());
}

}  // namespace

BENCHMARK(BM_ReadAndParseSceneJson)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadLocationScene)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return bw::bench::RunWithRatioChecks(argc, argv,
                                         {{"BM_LoadLocationScene", "BM_ReadAndParseSceneJson", 40.0}});
}
