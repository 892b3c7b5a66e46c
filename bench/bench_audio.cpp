// One-shot sounds through the sound service's pool against bare sources: 1,000 clicks over 600 frames on
// the silent device, the frames of the world and the audio system included on both sides. The pool measures
// 1.2 to 1.4 times the bare sources on a quiet machine and up to 1.6 beside a build: the bound of 2 leaves
// room for a busy one.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "TestPaths.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/io/Preferences.h"
#include "engine/objects/World.h"
#include "support/LoopFixture.h"
#include "support/RatioCheck.h"
#include "support/TempFolder.h"
#include "ui/audio/AudioController.h"

namespace {

constexpr int Frames = 600;
constexpr int Shots = 1000;

struct Stage {
    bw::test::LoopFixture frames;
    bw::test::TempFolder folder;
    bw::engine::Preferences preferences{folder.Path() / "prefs.db"};
    bw::engine::AudioSystem audio{std::make_unique<bw::engine::SilentAudioDevice>()};
    bw::engine::World world{frames.loop};
    std::vector<bw::engine::Subscription> provided;
    std::shared_ptr<bw::engine::AudioClip> click =
        audio.LoadClip(std::string(BW_CONTENT_DIR) + "/sounds/click.wav");

    Stage() {
        audio.AttachTo(frames.loop);
        provided.push_back(world.Services().Provide(preferences));
        provided.push_back(world.Services().Provide(audio));
    }
    // 600 frames with the shots spread evenly over them.
    template <class Play>
    void Run(Play&& play) {
        int played = 0;
        for (int frame = 1; frame <= Frames; ++frame) {
            for (; played < Shots * frame / Frames; ++played) play();
            frames.Frame();
        }
    }
};

void BM_BareSourcePlays(benchmark::State& state) {
    Stage stage;
    // As many sources as the pool comes to, played in turn.
    std::vector<std::unique_ptr<bw::engine::AudioSource>> sources;
    for (int i = 0; i < 8; ++i) {
        sources.push_back(stage.audio.CreateSource("click"));
        sources.back()->SetClip(stage.click);
    }
    size_t next = 0;
    for (auto _ : state) {
        stage.Run([&] {
            sources[next]->Play();
            next = (next + 1) % sources.size();
        });
    }
    sources.clear();
}

void BM_ControllerOneShots(benchmark::State& state) {
    Stage stage;
    auto& controller = stage.world.CreateObject("Audio").AddComponent<bw::AudioController>();
    stage.frames.Frame();
    for (auto _ : state) {
        stage.Run([&] { benchmark::DoNotOptimize(controller.PlaySound(stage.click)); });
    }
    state.counters["pool"] = double(controller.SoundSources().size());
}

}  // namespace

BENCHMARK(BM_BareSourcePlays)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ControllerOneShots)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return bw::bench::RunWithRatioChecks(argc, argv, {{"BM_ControllerOneShots", "BM_BareSourcePlays", 2.0}});
}
