#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "TestPaths.h"
#include "data/minigame/InteractablesInfo.h"
#include "data/minigame/MiniGameIds.h"
#include "data/minigame/MiniGameUnitsInfo.h"
#include "data/params/IParam.h"
#include "data/params/ParamsInfo.h"
#include "data/units/UnitIds.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Template.h"
#include "engine/di/Container.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/objects/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/world/DrawnWorld.h"
#include "foundation/SingletonUtility.h"
#include "minigame/LevelView.h"
#include "minigame/MiniGameSceneTypes.h"
#include "minigame/objects/InteractableView.h"
#include "minigame/units/EnemyView.h"
#include "minigame/units/PlayerView.h"
#include "minigame/units/RangeEnemyView.h"
#include "support/LoopFixture.h"
#include "support/RatioCheck.h"
#include "ui/GameTypes.h"

namespace {

using namespace bw;

constexpr int Enemies = 40;
constexpr int RangedEvery = 4;  // every fourth enemy shoots
constexpr int Objects = 20;
constexpr int WarmUpFrames = 120;

// The second shipped level: its floor, walls and traps, where bodies and objects stand on a grid.
struct Level {
    Level() {
        GameTypes::Register(engine::TypeRegistry::Shared());
        minigame::MiniGameSceneTypes::Register(engine::TypeRegistry::Shared());
        std::shared_ptr<const engine::Template> source =
            assets.LoadTemplate("Game/Scenes/Hypnotherapy/Level2");
        root = source ? source->Instantiate(world) : nullptr;
        level = root ? root->GetComponent<minigame::LevelView>() : nullptr;
    }
    // The grid's cells: four rows of five objects in the lower half (clear of its walls), the bodies in
    // the upper half.
    static glm::vec3 ObjectPlace(int i) { return {-4.8f + 2.4f * (i % 5), 0, -7 + 1.4f * (i / 5)}; }
    static glm::vec3 BodyPlace(int i) { return {-5 + 1.1f * (i % 10), 0, 0.5f + 1.6f * (i / 10)}; }
    // A frame of the game at 60 frames a second.
    void Frame() { frames.Frame(); }

    test::LoopFixture frames;
    engine::World world{frames.loop};
    engine::DrawnWorld drawn{world, nullptr};
    engine::AssetDatabase assets{BW_CONTENT_DIR, engine::TypeRegistry::Shared()};
    SingletonUtility::Run run{world, assets};
    engine::SceneObject* root = nullptr;
    minigame::LevelView* level = nullptr;
};

// The level in play: the player standing in the middle (it cannot die here), 40 enemies of the shipped
// kinds following, striking and shooting at it, 20 chests, each made from its template in a scope that
// holds its record, as the level's views make them.
struct Play : Level {
    Play() {
        if (!level) return;
        params = assets.Load<ParamsInfo>("Game/Data/Params/ParamsInfo");
        units = assets.Load<minigame::UnitsInfo>("Game/Data/MiniGame/UnitsInfo");
        interactables = assets.Load<minigame::InteractablesInfo>("Game/Data/MiniGame/InteractablesInfo");
        engine::ContainerBuilder builder;
        builder.RegisterInstance(*params);
        scope = builder.Build("Play", nullptr, &frames.loop);
        const minigame::InteractableId* chest = nullptr;
        minigame::InteractableIds::TryGet("Chest", chest);
        for (int i = 0; i < Objects; ++i) {
            if (auto* made = Make(interactables->TryGetInteractableInfo(chest), ObjectPlace(i)))
                chests.push_back(made->GetComponent<minigame::InteractableView>());
        }
        Frame();
        Frame();
        player = Unit<minigame::PlayerView>("Guest", {-2.5f, 0, -0.6f});
        for (int i = 0; i < Enemies; ++i) {
            auto* enemy =
                Unit<minigame::EnemyView>(i % RangedEvery == 0 ? "Phantom" : "Nightmare", BodyPlace(i));
            if (!enemy) continue;
            enemy->Init(*level);
            enemies.push_back(enemy);
        }
        Frame();
        if (player && player->HealthParam()) {
            player->HealthParam()->SetValue(1e12);
            player->Health().SetValue(1e12);
        }
        for (int i = 0; i < WarmUpFrames; ++i) Frame();
    }
    // A body or object of a record's first template, in a scope of its own that holds the record.
    template <class Record>
    engine::SceneObject* Make(const Record* record, glm::vec3 at) {
        if (!record || record->Templates().empty() || !record->Templates().front()) return nullptr;
        auto held = scope->CreateChild("Body", [record](engine::ContainerBuilder& b) {
            b.RegisterInstance(const_cast<Record&>(*record));
        });
        engine::SceneObject* copy = record->Templates().front()->Instantiate(world, root);
        if (!copy) return nullptr;
        copy->GetTransform().SetPosition(at);
        // The agent was made where the copy first stood: enabled again, it stands at its place.
        if (auto* walker = copy->GetComponent<engine::NavMeshAgent>(); walker && walker->Enabled()) {
            walker->SetEnabled(false);
            walker->SetEnabled(true);
        }
        held->InjectObject(*copy);
        scopes.push_back(std::move(held));
        return copy;
    }
    template <class T>
    T* Unit(const char* name, glm::vec3 at) {
        const UnitId* id = nullptr;
        if (!UnitIds::TryGet(name, id)) return nullptr;
        engine::SceneObject* copy = Make(units->TryGetUnitInfo(id), at);
        return copy ? copy->GetComponent<T>() : nullptr;
    }
    size_t Fighting() const {
        size_t count = 0;
        for (const minigame::EnemyView* enemy : enemies)
            count += enemy->CurrentState() != minigame::EnemyView::State::Patrol ? 1 : 0;
        return count;
    }

    std::shared_ptr<ParamsInfo> params;
    std::shared_ptr<minigame::UnitsInfo> units;
    std::shared_ptr<minigame::InteractablesInfo> interactables;
    std::unique_ptr<engine::Container> scope;
    std::vector<std::unique_ptr<engine::Container>> scopes;
    minigame::PlayerView* player = nullptr;
    std::vector<minigame::EnemyView*> enemies;
    std::vector<minigame::InteractableView*> chests;
};

void BM_MiniGamePlayFrame(benchmark::State& state) {
    Play play;
    if (!play.level || !play.player || play.enemies.size() != Enemies || play.chests.size() != Objects) {
        state.SkipWithError("the level is not in play");
        return;
    }
    for (auto _ : state) play.Frame();
    const size_t fighting = play.Fighting();
    if (fighting == 0) state.SkipWithError("no enemy fights the player");
    state.counters["fighting"] = static_cast<double>(fighting);
}

// The cost to beat: as many bare bodies on the same level, 40 walking agents with a collider each, going
// from one point to another within 5 of where they began, and 20 objects with a collider and an obstacle.
void BM_BareBodiesFrame(benchmark::State& state) {
    Level bare;
    if (!bare.level) {
        state.SkipWithError("the level was not made");
        return;
    }
    for (int i = 0; i < Objects; ++i) {
        engine::SceneObject& object = bare.world.CreateObject("Object", bare.root);
        object.GetTransform().SetPosition(Level::ObjectPlace(i));
        object.AddComponent<engine::BoxCollider>().size = {1.2f, 1, 1.2f};
        object.AddComponent<engine::NavMeshObstacle>().size = {1.2f, 1, 1.2f};
    }
    bare.Frame();
    bare.Frame();
    std::vector<engine::NavMeshAgent*> walkers;
    for (int i = 0; i < Enemies; ++i) {
        engine::SceneObject& body = bare.world.CreateObject("Body", bare.root);
        body.GetTransform().SetPosition(Level::BodyPlace(i));
        auto& walker = body.AddComponent<engine::NavMeshAgent>();
        walker.settings.speed = 2;
        walker.settings.radius = 0.3f;
        walker.settings.stoppingDistance = 0.2f;
        body.AddComponent<engine::CircleCollider>().radius = 0.3f;
        walkers.push_back(&walker);
    }
    std::mt19937 random(7);
    std::uniform_real_distribution<float> offset(-3.5f, 3.5f);
    auto frame = [&] {
        bare.Frame();
        for (size_t i = 0; i < walkers.size(); ++i) {
            engine::NavAgent* agent = walkers[i]->Agent();
            if (!agent || agent->PathPending() || agent->RemainingDistance() > agent->StoppingDistance())
                continue;
            const glm::vec3 home = Level::BodyPlace(static_cast<int>(i));
            agent->SetDestination(home + glm::vec3(offset(random), 0, offset(random)));
        }
    };
    for (int i = 0; i < WarmUpFrames; ++i) frame();
    for (auto _ : state) frame();
}

}  // namespace

BENCHMARK(BM_MiniGamePlayFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareBodiesFrame)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // Measured at 0.8 times (0.11 ms against 0.14 ms): half the enemies stand striking or shooting, where
    // every bare body walks; the bound leaves room for the fights' animators, searches and shots to grow.
    return bw::bench::RunWithRatioChecks(argc, argv, {{"BM_MiniGamePlayFrame", "BM_BareBodiesFrame", 4.0}});
}
