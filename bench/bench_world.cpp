// One frame of a location's drawn world: 300 units, each a sprite with an animator (sprite frames and a
// bob), and 20 emitters holding 200 particles each, advanced by the frame loop and drawn through the
// null renderer of headless runs and through the SDL software renderer (SDL's dummy video driver). Each
// is held against a frame of the same renderer that draws 300 plain sprites, and the null frame also
// against bare visits of the same objects. The frame budget this serves: 300 units under 2 ms of CPU
// (measured: about 0.16 ms on the null renderer, 5 times the plain sprites; 1.8 ms on SDL's software
// renderer, which fills every particle's pixels; the bounds leave three to four times that).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "TestPaths.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/ManualClock.h"
#include "engine/objects/World.h"
#include "engine/particles/ParticleRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/NullRenderer.h"
#include "engine/world/DrawnWorld.h"
#include "engine/world/SpriteRenderer.h"
#include "support/RatioCheck.h"
#include "support/SoftwareRenderer.h"

using namespace bw::engine;
using bw::bench::ScreenSize;

namespace {

constexpr int Units = 300;
constexpr int Emitters = 20;
constexpr int ParticlesEach = 200;

// A walk cycle of four frames with a bob, shared by every unit.
std::shared_ptr<AnimatorController> WalkController(const std::shared_ptr<AnimationClip>& clip) {
    clip->length = 1;
    clip->loop = true;
    AnimationClip::SpriteTrack frames;
    for (int i = 0; i < 4; ++i) frames.frames.push_back({i * 0.25f, i % 2 ? "heart" : "coin"});
    clip->spriteTracks.push_back(frames);
    clip->tracks.push_back({"", "Position.y", {{0, 0}, {0.5f, 0.2f}, {1, 0}}});
    clip->SortKeys();
    auto controller = std::make_shared<AnimatorController>();
    AnimatorLayer layer;
    layer.name = "Base";
    AnimatorState walk;
    walk.name = "Walk";
    walk.clip = AssetRef<AnimationClip>(clip);
    layer.states.push_back(std::move(walk));
    controller->layers.push_back(std::move(layer));
    controller->Link();
    return controller;
}

struct Location {
    ManualClock clock;
    FrameLoop loop{clock};
    World world{loop};
    SpriteLibrary sprites;
    DrawnWorld drawn{world, &sprites};
    std::shared_ptr<AnimationClip> clip = std::make_shared<AnimationClip>();

    Location(IRenderer& renderer, bool animated) {
        const auto folder = std::filesystem::path(BW_TEST_FIXTURES_DIR) / "ui" / "sprites";
        sprites.LoadFolder(renderer, folder);
        drawn.Camera().SetViewport(ScreenSize);
        auto controller = WalkController(clip);
        for (int i = 0; i < Units; ++i) {
            SceneObject& unit = world.CreateObject("Unit");
            unit.GetTransform().SetPosition({-6.5f + (i % 20) * 0.7f, 0, -10 + (i / 20) * 1.3f});
            auto& body = unit.AddComponent<SpriteRenderer>();
            body.SetSprite("coin");
            body.pixelsPerUnit = 32;
            if (animated) unit.AddComponent<Animator>().SetRuntimeController(controller);
        }
        if (!animated) return;
        for (int i = 0; i < Emitters; ++i) {
            SceneObject& object = world.CreateObject("Sparks");
            object.SetActive(false);
            object.GetTransform().SetPosition({-5.0f + (i % 5) * 2.5f, 0, -8.0f + (i / 5) * 4.0f});
            auto& emitter = object.AddComponent<ParticleSystem>();
            emitter.seed = static_cast<uint32_t>(i + 1);
            emitter.main.maxParticles = ParticlesEach;
            emitter.main.startLifetime.SetConstant(3);
            emitter.main.startSpeed = {0.2f, 0.5f};
            emitter.main.startSize.SetConstant(0.1f);
            emitter.emission.rateOverTime = ParticlesEach;
            emitter.shape.kind = ParticleShape::Kind::Circle;
            emitter.shape.radius = 0.5f;
            object.AddComponent<ParticleRenderer>().sprite = "coin";
            object.SetActive(true);
        }
        // Every emitter full before measuring.
        for (int i = 0; i < 90; ++i) Frame();
    }

    void Frame() {
        clock.Advance(1.0 / 60);
        loop.RunFrame();
    }

    void Draw(IRenderer& renderer) {
        renderer.BeginFrame(Color::Black());
        drawn.Draw(renderer);
        renderer.Present();
    }
};

void WorldFrame(benchmark::State& state, IRenderer& renderer, bool animated) {
    Location location(renderer, animated);
    for (auto _ : state) {
        location.Frame();
        location.Draw(renderer);
        benchmark::DoNotOptimize(renderer.DrawCount());
    }
    state.counters["draws"] = renderer.DrawCount();
}

void BM_NullAnimatedWorldFrame(benchmark::State& state) {
    NullRenderer renderer(ScreenSize);
    WorldFrame(state, renderer, true);
}
BENCHMARK(BM_NullAnimatedWorldFrame);

void BM_NullPlainSpritesFrame(benchmark::State& state) {
    NullRenderer renderer(ScreenSize);
    WorldFrame(state, renderer, false);
}
BENCHMARK(BM_NullPlainSpritesFrame);

// Visits every object of the animated location once, reading its position, as the frame's passes do.
void BM_BareObjectVisits(benchmark::State& state) {
    NullRenderer renderer(ScreenSize);
    Location location(renderer, true);
    for (auto _ : state) {
        float sum = 0;
        for (SceneObject* root : location.world.ActiveScene()->Roots())
            sum += root->GetTransform().Position().x;
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_BareObjectVisits);

void BM_SdlAnimatedWorldFrame(benchmark::State& state) {
    auto renderer = bw::bench::MakeSoftwareRenderer(state);
    if (!renderer) return;
    WorldFrame(state, *renderer, true);
}
BENCHMARK(BM_SdlAnimatedWorldFrame);

void BM_SdlPlainSpritesFrame(benchmark::State& state) {
    auto renderer = bw::bench::MakeSoftwareRenderer(state);
    if (!renderer) return;
    WorldFrame(state, *renderer, false);
}
BENCHMARK(BM_SdlPlainSpritesFrame);

}  // namespace

int main(int argc, char** argv) {
    return bw::bench::RunWithRatioChecks(argc, argv,
                                         {
                                             {"BM_NullAnimatedWorldFrame", "BM_NullPlainSpritesFrame", 20.0},
                                             {"BM_SdlAnimatedWorldFrame", "BM_SdlPlainSpritesFrame", 25.0},
                                             {"BM_NullAnimatedWorldFrame", "BM_BareObjectVisits", 500.0},
                                         });
}
