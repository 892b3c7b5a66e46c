#include <benchmark/benchmark.h>

#include <memory>

#include "TestPaths.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Template.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/SceneNavigation.h"
#include "engine/objects/World.h"
#include "engine/reflect/TypeRegistry.h"
#include "foundation/SingletonUtility.h"
#include "minigame/LevelView.h"
#include "minigame/MiniGameSceneTypes.h"
#include "support/LoopFixture.h"
#include "support/RatioCheck.h"
#include "ui/GameTypes.h"

namespace {

using namespace bw;

// The second shipped level, with a chest standing on its floor as an obstacle: what the level's navigation
// mesh is made of when the level starts, and what changes when the chest opens.
struct ChestLevel {
    ChestLevel() {
        GameTypes::Register(engine::TypeRegistry::Shared());
        minigame::MiniGameSceneTypes::Register(engine::TypeRegistry::Shared());
        std::shared_ptr<const engine::Template> source =
            assets.LoadTemplate("Game/Scenes/Hypnotherapy/Level2");
        engine::SceneObject* copy = source ? source->Instantiate(world) : nullptr;
        level = copy ? copy->GetComponent<minigame::LevelView>() : nullptr;
        engine::SceneObject& chestObject = world.CreateObject("Chest", copy);
        chestObject.GetTransform().SetPosition({-4, 0, -3});
        chest = &chestObject.AddComponent<engine::NavMeshObstacle>();
        chest->size = {1.2f, 1, 0.8f};
        frames.Frame();
        frames.Frame();
    }
    engine::NavMesh& Mesh() { return engine::SceneNavigation::Of(level->Object()).Mesh(); }

    test::LoopFixture frames;
    engine::World world{frames.loop};
    engine::AssetDatabase assets{BW_CONTENT_DIR, engine::TypeRegistry::Shared()};
    SingletonUtility::Run run{world, assets};
    minigame::LevelView* level = nullptr;
    engine::NavMeshObstacle* chest = nullptr;
};

// The level's first build, from all its parts.
void LevelFirstBuild(benchmark::State& state) {
    ChestLevel scene;
    if (!scene.level || !scene.level->IsReadyNesMesh()) {
        state.SkipWithError(scene.level ? "the level's mesh was not built" : "the level was not made");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(scene.Mesh().Build());
}
BENCHMARK(LevelFirstBuild)->Unit(benchmark::kMillisecond);

// A chest opening: its obstacle goes, the level updates its mesh (and the next iteration's chest stands
// again, so each one updates once).
void ChestOpeningUpdate(benchmark::State& state) {
    ChestLevel scene;
    if (!scene.level || !scene.level->IsReadyNesMesh()) {
        state.SkipWithError("the level's mesh was not built");
        return;
    }
    bool open = false;
    for (auto _ : state) {
        open = !open;
        scene.chest->SetEnabled(!open);
        scene.level->UpdateMesh(true);
    }
    if (scene.Mesh().IsDirty()) state.SkipWithError("the update left the mesh dirty");
}
BENCHMARK(ChestOpeningUpdate)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bw::bench::RunWithRatioChecks(argc, argv, {{"ChestOpeningUpdate", "LevelFirstBuild", 1.5}});
}
