/*
 * Measures how much trees, time-of-day listeners and door triggers add to a frame of a busy town.
 * Environment builds them into an existing Town, and its Frame first moves the time of day, then
 * runs the town's own frame. The baseline runs the same town alone. Both report an error if no
 * body is using a bed at the end, since such a run would not show the intended load.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/objects/HandleField.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/tween/TweenManager.h"
#include "engine/world/Light.h"
#include "foundation/Event.h"
#include "scene/doors/DoorTween.h"
#include "scene/environment/DayNightCycle.h"
#include "scene/environment/DayNightFXActive.h"
#include "scene/environment/TreeTweenAnimation.h"
#include "support/RatioCheck.h"
#include "support/UnitBodiesTown.h"

namespace {

using namespace bw;

using bench::Town;
using bench::TownLayout;

constexpr int Trees = 100;
constexpr int DayListeners = 50;
constexpr int Doors = 20;

// The town of 300 bodies walking between its halves, with the scene's environment added: 100 swaying trees,
// 50 listeners of the time of day (suns and night effects, told every frame), and 20 tweened doors across
// the walks that every body carries a collider through.
class Environment {
public:
    explicit Environment(Town& town) : town(town) {
        // The tween manager is provided before any tree or door component is created. The
        // subscription is kept as a member so that it lasts as long as the environment.
        provided = town.World().Services().Provide(tweens);
        engine::World& world = town.World();
        for (int i = 0; i < Trees; ++i) {
            engine::SceneObject& object = world.CreateObject("Tree" + std::to_string(i), &town.root);
            // Rows of 20 along x, starting at z 21, beyond the row of doors: tree 47 stands at x
            // 7, z 23.
            object.GetTransform().SetPosition(
                {static_cast<float>(i % 20), 0.0f, 21.0f + static_cast<float>(i / 20)});
            engine::SceneObject& crown = world.CreateObject("Crown", &object);
            auto& tree = object.AddComponent<TreeTweenAnimation>();
            tree.tree = engine::Handle<engine::SceneObject>(crown);
            tree.silentWeatherTreeRotations = {{0, 0, 2}, {0, 0, -2}};
            tree.silentChangeRotationDelay = 1.5f;
        }
        for (int i = 0; i < DayListeners; ++i) {
            engine::SceneObject& object = world.CreateObject("Day" + std::to_string(i), &town.root);
            // Even indexes become suns and odd ones night effects, 25 of each.
            if (i % 2 == 0) {
                object.AddComponent<engine::Light>();
                suns.push_back(&object.AddComponent<DayNightCycle>());
            } else {
                object.AddComponent<engine::ParticleSystem>();
                auto& fx = object.AddComponent<DayNightFXActive>();
                // In seconds of the day, as Frame counts them: from 20:00 to 06:00. The start is
                // later than the end because the span crosses midnight.
                fx.startActive = 72000;
                fx.endActive = 21600;
                fx.isInverseTime = true;
                effects.push_back(&fx);
            }
        }
        for (int i = 0; i < Doors; ++i) {
            engine::SceneObject& object = world.CreateObject("Door" + std::to_string(i), &town.root);
            // Doors stand one unit apart along z, from 0.5 to 19.5, and each box is 0.9 deep, so
            // neighbouring triggers do not overlap.
            object.GetTransform().SetPosition({10.0f, 0.0f, 0.5f + static_cast<float>(i)});
            auto& box = object.AddComponent<engine::BoxCollider>();
            box.size = {1.5f, 1.0f, 0.9f};
            box.isTrigger = true;
            auto& door = object.AddComponent<TweenDoor>();
            door.door = engine::Handle<engine::SceneObject>(world.CreateObject("Leaf", &object));
            door.openTransformData.position = {0, 0, 0.8f};
        }
        // Added only here and not in the baseline, so the cost of moving these colliders counts
        // towards the ratio.
        for (UnitView* body : town.bodies)
            body->Object().AddComponent<engine::CircleCollider>().radius = 0.3f;
        // Runs 50 frames before any timing, which leaves the clock at second 3000.
        for (int i = 0; i < 50; ++i) Frame();
    }
    void Frame() {
        // Each frame is one minute of the day, so a day takes 1440 frames. After 86340 the clock
        // returns to 0 and never reaches 86400, which keeps the suns' fraction below 1.
        second = second + 60 >= 86400 ? 0 : second + 60;
        // Suns take the fraction of the day and effects the plain seconds: at noon 0.5 and 43200.
        for (DayNightCycle* sun : suns) sun->OnDayProgress(second / 86400);
        for (DayNightFXActive* fx : effects) fx->OnDayProgress(second);
        town.Frame();
    }

private:
    // Must stay declared before tweens, whose initializer reads it. The town has to outlive this
    // object.
    Town& town;
    engine::TweenManager tweens{town.World().Loop()};
    engine::Subscription provided;
    // Not owned: these point at components of objects in the town's world.
    std::vector<DayNightCycle*> suns;
    std::vector<DayNightFXActive*> effects;
    float second = 0;
};

void BM_TownWithEnvironmentFrame(benchmark::State& state) {
    Town town;
    Environment environment(town);
    for (auto _ : state) environment.Frame();
    if (town.Using() == 0) state.SkipWithError("the bodies are not using the beds");
}

void BM_TownFrame(benchmark::State& state) {
    Town town;
    for (auto _ : state) town.Frame();
    if (town.Using() == 0) state.SkipWithError("the bodies are not using the beds");
}

}  // namespace

BENCHMARK(BM_TownWithEnvironmentFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TownFrame)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // The environment's listeners, tweens and door triggers against the same town without them.
    return bw::bench::RunWithRatioChecks(argc, argv, {{"BM_TownWithEnvironmentFrame", "BM_TownFrame", 1.5}});
}
