/*
 * Checks clip loading, playback, pausing and mixing, mostly on a silent device that needs no sound
 * hardware. Time there moves only through the seconds given to Update, so the expected results are
 * exact and do not depend on real time. Sources belong to an AudioSystem, and their loudness
 * follows their own volume, their group and the master. The last test runs the same calls through
 * the SDL mixer.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>

#include "TestPaths.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SdlMixerDevice.h"
#include "engine/audio/SilentAudioDevice.h"

using namespace bw::engine;

namespace {

const std::filesystem::path Sounds = std::filesystem::path(BW_CONTENT_DIR) / "sounds";

// Keeps a plain pointer to the device so that tests can read it after the system has taken
// ownership.
struct SilentAudio {
    SilentAudioDevice* device;
    AudioSystem system;
    SilentAudio() : SilentAudio(std::make_unique<SilentAudioDevice>()) {}

private:
    // `device` is declared before `system` and so is initialised first; in the other order d.get()
    // would read a pointer already moved from.
    explicit SilentAudio(std::unique_ptr<SilentAudioDevice> d) : device(d.get()), system(std::move(d)) {}
};

}  // namespace

TEST(AudioSource, SilentVoicesLastAsLongAsTheirClipUnlessLoopingOrPaused) {
    SilentAudio audio;
    auto click = audio.system.LoadClip(Sounds / "click.wav");
    ASSERT_TRUE(click);
    EXPECT_NEAR(click->Length(), 0.06, 0.001);
    EXPECT_EQ(audio.system.LoadClip(Sounds / "click.wav"), click);  // loaded once

    auto once = audio.system.CreateSource("once");
    auto loop = audio.system.CreateSource("loop");
    once->SetClip(click);
    loop->SetClip(click);
    loop->SetLoop(true);
    once->Play();
    loop->Play();
    audio.system.SetGlobalPause(true);
    // Far longer than the 0.06 s clip, so the source would have ended here if the pause did not
    // hold back its time.
    audio.system.Update(1.0);
    EXPECT_TRUE(once->IsPlaying());  // frozen by the pause
    audio.system.SetGlobalPause(false);
    audio.system.Update(0.05);
    EXPECT_TRUE(once->IsPlaying());
    // Played time is now 0.05 + 0.02 = 0.07 s, past the 0.06 s of the clip.
    audio.system.Update(0.02);
    EXPECT_FALSE(once->IsPlaying());
    EXPECT_TRUE(loop->IsPlaying());
    loop->Stop();
    EXPECT_FALSE(loop->IsPlaying());

    auto empty = audio.system.CreateSource("empty");
    // Play without a clip is allowed and simply does not start.
    empty->Play();
    EXPECT_FALSE(empty->IsPlaying());
}

TEST(AudioMixer, SnapshotsBlendGroupVolumesOverTimeAndSourcesFollow) {
    SilentAudio audio;
    AudioMixer& mixer = audio.system.Mixer();
    AudioMixerGroup& music = mixer.AddGroup("Music");
    AudioMixerGroup& sound = mixer.AddGroup("Sound");
    AudioMixerSnapshot& all = mixer.AddSnapshot("All");
    AudioMixerSnapshot& onlySound = mixer.AddSnapshot("OnlySound");
    onlySound.Set(music, 0);

    auto source = audio.system.CreateSource("theme");
    source->SetClip(audio.system.LoadClip(Sounds / "ambience_loop.wav"));
    source->SetGroup(&music);
    source->SetVolume(0.5f);
    source->SetLoop(true);
    source->Play();

    // The weights 0 and 1 lead wholly to `onlySound` within one second. A quarter of the way Music
    // has gone from 1 to 0.75, and the source at 0.5 reaches the device as 0.5 * 0.75 = 0.375.
    mixer.TransitionToSnapshots({&all, &onlySound}, {0, 1}, 1.0);
    audio.system.Update(0.25);
    EXPECT_NEAR(music.Volume(), 0.75f, 1e-4f);
    EXPECT_NEAR(audio.device->VolumeOf(1), 0.375f, 1e-4f);
    // Runs past the end of the blend, 1.25 s in total; the volume has to stop at 0 and not go
    // below.
    audio.system.Update(1.0);
    EXPECT_FLOAT_EQ(music.Volume(), 0);
    EXPECT_FLOAT_EQ(sound.Volume(), 1);
    EXPECT_FALSE(mixer.IsTransitioning());

    // Half of each, at once.
    mixer.TransitionToSnapshots({&all, &onlySound}, {0.5f, 0.5f}, 0);
    EXPECT_FLOAT_EQ(music.Volume(), 0.5f);
    mixer.Master().SetVolume(0.5f);
    source->SetMute(false);
    // Source, group and master multiply: 0.5 * 0.5 * 0.5 = 0.125.
    EXPECT_FLOAT_EQ(source->EffectiveVolume(), 0.125f);
    source->SetMute(true);
    EXPECT_FLOAT_EQ(source->EffectiveVolume(), 0);
}

TEST(SdlMixerDevice, PlaysAndStopsThroughSdlMixer) {
    // The dummy driver consumes sound at real speed without a sound card.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Opened after the variable is set, since SDL reads the driver name when it initialises audio.
    auto device = SdlMixerDevice::Open();
    ASSERT_TRUE(device);
    AudioSystem system(std::move(device));
    auto source = system.CreateSource("pop");
    source->SetClip(system.LoadClip(Sounds / "ambience_loop.wav"));
    ASSERT_TRUE(source->Clip());
    EXPECT_NEAR(source->Clip()->Length(), 2.0, 0.01);
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    system.SetGlobalPause(true);
    auto second = system.CreateSource("second");
    second->SetClip(source->Clip());
    // Started during the global pause: it counts as playing although it is held, and stopping the
    // first source does not touch it.
    second->Play();
    EXPECT_TRUE(second->IsPlaying());
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(second->IsPlaying());
}
