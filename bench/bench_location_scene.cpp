#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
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
#include "scene/modules/ModuleLockView.h"
#include "scene/modules/ModuleVacantView.h"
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

nlohmann::json ShippedScene(const char* name) {
    std::ifstream in(std::filesystem::path(BW_CONTENT_DIR) / "Game/Scenes" / (std::string(name) + ".json"));
    return nlohmann::json::parse(in);
}

nlohmann::json& LocationObject(nlohmann::json& scene) {
    for (nlohmann::json& object : scene["objects"]) {
        if (object.value("name", "") == "Location") return object;
    }
    throw std::runtime_error("the shipped scene has no object named Location");
}

// The shipped larger clinic's scene with 300 props more (a box each, on the floors): every module of the
// location with its level views and floors.
nlohmann::json WithProps() {
    nlohmann::json scene = ShippedScene("HillsideSanatorium");
    nlohmann::json& location = LocationObject(scene);
    for (int i = 0; i < Props; ++i) {
        location["children"].push_back({{"name", "Prop" + std::to_string(i)},
                                        {"position", {(i % 30) * 0.45 - 6.75, 0, (i / 30) * 2.4 - 12}},
                                        {"scale", {0.3, 0.4, 0.3}},
                                        {"components",
                                         {{{"$type", "Engine.World.MeshRenderer"},
                                           {"Mesh", "Game/Scenes/Meshes/Floor"},
                                           {"Color", "#8A7A66FF"}}}}});
    }
    return scene;
}

// The kinds that sell, lock and celebrate a module: its vacant sign, its lock, its research lock and its
// level effects.
const std::set<std::string>& BuyingParts() {
    static const std::set<std::string> parts = {
        "Game.Scene.Modules.UpgradableModule",        "Game.Scene.Modules.LockedModule",
        "Game.Scene.Modules.ResearchableModule",      "Game.Scene.Modules.ModuleLevelEffectView",
        "Game.Scene.Modules.ModuleLevelParticleView", "Game.Scene.Modules.AdditionRuinElementView"};
    return parts;
}

bool IsModule(const nlohmann::json& object) {
    for (const nlohmann::json& component : object.value("components", nlohmann::json::array())) {
        if (component.value("$type", "") == "Game.Scene.Modules.ModuleView") return true;
    }
    return false;
}

// Every module object of the tree, the buying parts taken off (`with` false) or given to each (`with`
// true): a vacant sign, a lock waiting for the first module, level particles and an owned effect.
void SetBuyingParts(nlohmann::json& object, bool with, const std::string& locker) {
    if (object.contains("components")) {
        nlohmann::json kept = nlohmann::json::array();
        for (nlohmann::json& component : object["components"]) {
            if (!BuyingParts().contains(component.value("$type", ""))) kept.push_back(component);
        }
        if (with && IsModule(object)) {
            kept.push_back({{"$type", "Game.Scene.Modules.UpgradableModule"},
                            {"vacantViewTemplate", "Game/Scenes/Signs/VacantSign"}});
            kept.push_back({{"$type", "Game.Scene.Modules.ModuleLevelParticleView"},
                            {"rootTemplate", "Game/Scenes/Particles/ModuleParticles"},
                            {"localPosition", {0, 0, 0}}});
            kept.push_back({{"$type", "Game.Scene.Modules.ModuleLevelEffectView"}});
            if (object.value("name", "") != locker)
                kept.push_back(
                    {{"$type", "Game.Scene.Modules.LockedModule"},
                     {"lockViewTemplate", "Game/Scenes/Signs/LockSign"},
                     {"lockerModules", {"Location/" + locker + ":Game.Scene.Modules.ModuleView"}}});
        }
        object["components"] = std::move(kept);
    }
    if (object.contains("children")) {
        for (nlohmann::json& child : object["children"]) SetBuyingParts(child, with, locker);
    }
}

// The first clinic as shipped, with the buying parts on every module or on none.
nlohmann::json FirstClinic(bool withBuyingParts) {
    nlohmann::json scene = ShippedScene("TownClinic");
    nlohmann::json& location = LocationObject(scene);
    std::string locker;
    for (const nlohmann::json& child : location["children"]) {
        if (locker.empty() && IsModule(child)) locker = child.value("name", "");
    }
    SetBuyingParts(location, withBuyingParts, locker);
    return scene;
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
    // Signs and particles are copies of templates the scene's components load from the world's assets.
    engine::Subscription providedAssets = world.Services().Provide(assets);
    std::shared_ptr<ParamsInfo> params = assets.Load<ParamsInfo>("Game/Data/Params/ParamsInfo");
    std::shared_ptr<ModulesInfo> modules = assets.Load<ModulesInfo>("Game/Data/Modules/ModulesInfo");
    std::shared_ptr<LocationsInfo> locations =
        assets.Load<LocationsInfo>("Game/Data/Locations/LocationsInfo");
    std::shared_ptr<LocationLayout> layout;
    engine::HttpClient http{frames.scheduler.MainThread()};
    TimeInfo timeInfo;
    TimeSlot timeSlot;
    TimeController time{timeInfo, timeSlot, http, frames.loop};
    std::unique_ptr<test::ShownLocation> shown;
    test::TempFolder folder;
    std::string file;

    // The scene of the location `name`, written to a file.
    Stage(const char* name, const nlohmann::json& scene)
        : layout(assets.Load<LocationLayout>("Game/Data/Locations/" + std::string(name) + "Layout")),
          file((folder / "Scene.json").string()) {
        std::ofstream(file) << scene.dump();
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
    Stage stage("HillsideSanatorium", WithProps());
    size_t objects = 0;
    for (auto _ : state) {
        nlohmann::json json = nlohmann::json::parse(ReadText(stage.file));
        objects += json["objects"].size();
    }
    benchmark::DoNotOptimize(objects);
}

// The whole load of the stage's scene under its location's scope: reading, parsing, reading the objects
// and their components, making them, building the scene's scope and injecting the scene, then the
// location view's start that registers every module view and shows its level; the unload after it is
// outside the timing.
void LoadScene(benchmark::State& state, Stage& stage, bool withSigns = false) {
    size_t views = 0;
    size_t signs = 0;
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
        stage.frames.Frame();
        stage.frames.Frame();
        auto* view = stage.world.FindComponent<LocationView>();
        views += view ? view->ModuleViews().size() : 0;
        signs += stage.world.FindComponents<ModuleVacantView>().size() +
                 stage.world.FindComponents<ModuleLockView>().size();
        state.PauseTiming();
        stage.world.UnloadScene(scene);
        stage.frames.Frame();
        state.ResumeTiming();
    }
    if (views == 0) state.SkipWithError("the scene registered no module view");
    if (withSigns && signs == 0) state.SkipWithError("the scene showed no vacant or lock sign");
    state.counters["views"] = static_cast<double>(views) / static_cast<double>(state.iterations());
    state.counters["signs"] = static_cast<double>(signs) / static_cast<double>(state.iterations());
}

void BM_LoadLocationScene(benchmark::State& state) {
    Stage stage("HillsideSanatorium", WithProps());
    LoadScene(state, stage);
}

// The first clinic with a vacant sign, a lock, level particles and an owned effect on every module.
void BM_LoadFirstClinicWithBuyingParts(benchmark::State& state) {
    Stage stage("TownClinic", FirstClinic(true));
    LoadScene(state, stage, true);
}

// The same clinic with none of them.
void BM_LoadFirstClinicBare(benchmark::State& state) {
    Stage stage("TownClinic", FirstClinic(false));
    LoadScene(state, stage);
}

}  // namespace

BENCHMARK(BM_ReadAndParseSceneJson)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadLocationScene)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadFirstClinicWithBuyingParts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadFirstClinicBare)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return bw::bench::RunWithRatioChecks(
        argc, argv,
        {{"BM_LoadLocationScene", "BM_ReadAndParseSceneJson", 40.0},
         {"BM_LoadFirstClinicWithBuyingParts", "BM_LoadFirstClinicBare", 1.5}});
}
