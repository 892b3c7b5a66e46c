#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioSource.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/log/ScopedCapture.h"
#include "logic/startup/ControllerInstallers.h"
#include "ui/audio/AudioControllerRow.h"
#include "ui/audio/AudioFixture.h"

namespace bw {
namespace {

using test::SoundFile;

struct AudioControllerTest : test::AudioWorld, testing::Test {
    engine::ScopedCapture log;
    static GlobalSound Loop(std::string name, std::string group, std::string clip) {
        return {std::move(name), std::move(group), SoundFile(clip)};
    }
    engine::AudioSource* Named(AudioController& controller, const std::string& name) {
        for (engine::AudioSource* source : controller.SoundSources()) {
            if (source->Name() == name) return source;
        }
        return nullptr;
    }
    void Activate(const std::string& sceneName) {
        engine::Scene* scene = world.FindScene(sceneName);
        world.SetActiveScene(scene ? *scene : world.CreateScene(sceneName));
    }
};

TEST_F(AudioControllerTest, TheSwitchesPickOneSnapshotAtOnceOnStartAndBlendLater) {
    AudioController& controller = Controller();
    Frame();
    // A first run: both switches on, the all-audio snapshot without transition.
    EXPECT_FALSE(preferences.HasKey(AudioController::MusicKey));
    EXPECT_FALSE(audio->Mixer().IsTransitioning());
    EXPECT_EQ(Volume("Music"), 1);
    EXPECT_EQ(Volume("Sounds"), 1);

    controller.IsMusicEnabled().SetValue(false);
    EXPECT_EQ(preferences.GetInt(AudioController::MusicKey, -1), 0);
    RunFor(0.3);
    EXPECT_GT(Volume("Music"), 0.2f);
    EXPECT_LT(Volume("Music"), 0.8f);
    RunFor(0.35);
    EXPECT_EQ(Volume("Music"), 0);
    EXPECT_EQ(Volume("Sounds"), 1);

    controller.IsSoundEnabled().SetValue(false);
    RunFor(0.7);
    EXPECT_EQ(Volume("Sounds"), 0);

    // The value it already has: no change event, no transition.
    int changes = 0;
    auto counted = controller.IsSoundEnabled().OnChanged().Subscribe([&changes](const bool&) { ++changes; });
    controller.IsSoundEnabled().SetValue(false);
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(audio->Mixer().IsTransitioning());
}

TEST_F(AudioControllerTest, AStartWithStoredSwitchesAppliesTheirSnapshotAtOnce) {
    struct Case {
        bool sound, music;
        float soundVolume, musicVolume;
    };
    for (const Case& c : {Case{false, false, 0, 0}, Case{true, false, 1, 0}, Case{false, true, 0, 1},
                          Case{true, true, 1, 1}}) {
        SCOPED_TRACE(testing::Message() << "sound " << c.sound << ", music " << c.music);
        preferences.SetInt(AudioController::SoundKey, c.sound);
        preferences.SetInt(AudioController::MusicKey, c.music);
        AudioController& controller = Controller();
        Frame();
        EXPECT_FALSE(audio->Mixer().IsTransitioning());
        EXPECT_EQ(Volume("Sounds"), c.soundVolume);
        EXPECT_EQ(Volume("Music"), c.musicVolume);
        world.Destroy(controller.Object());
        Frame();
    }
}

TEST_F(AudioControllerTest, SceneLoopsFollowTheActiveSceneAndAreFoundAgainByTheirClipsName) {
    // "music" names a loop whose clip is "coin": its source is named "coin", so it is never found again.
    AudioController& controller = Controller(
        {{"Clinic", {Loop("ambience_loop", "Sounds", "ambience_loop"), Loop("music", "Music", "coin")}},
         {"Sanatorium", {Loop("ambience_loop", "Sounds", "ambience_loop")}}});
    Frame();
    // Start-up: no scene is named, so the first entry's loops play.
    ASSERT_EQ(controller.LoopSources().size(), 2u);
    engine::AudioSource* ambience = Named(controller, "ambience_loop");
    engine::AudioSource* coin = Named(controller, "coin");
    ASSERT_TRUE(ambience && coin);
    EXPECT_TRUE(ambience->Loop() && ambience->IsPlaying());
    EXPECT_EQ(ambience->Group(), audio->Mixer().FindGroup("Sounds"));
    EXPECT_EQ(coin->Group(), audio->Mixer().FindGroup("Music"));
    RunFor(1);
    EXPECT_TRUE(coin->IsPlaying());  // looping past its clip's length

    // Scenes without an entry, and the first entry's own scene, share its loops without a restart: a
    // source muted here stays muted.
    coin->SetMute(true);
    Activate("TownClinic");
    Activate("HillsideSanatorium");
    Activate("Clinic");
    EXPECT_TRUE(coin->Mute());
    coin->SetMute(false);

    Activate("Sanatorium");
    EXPECT_EQ(controller.SoundSources().size(), 2u);
    EXPECT_FALSE(ambience->Mute());  // reused, unmuted and restarted
    EXPECT_TRUE(coin->Mute());
    EXPECT_TRUE(coin->IsPlaying());  // silent, still playing

    ambience->SetMute(true);
    Activate("TownClinic");
    EXPECT_FALSE(ambience->Mute());
    EXPECT_TRUE(coin->Mute());  // "music" is not found by the name "coin": a new source plays it
    ASSERT_EQ(controller.LoopSources().size(), 3u);
    EXPECT_FALSE(controller.LoopSources()[2]->Mute());
    EXPECT_EQ(controller.LoopSources()[2]->Name(), "coin");
}

TEST_F(AudioControllerTest, AnEmptyFirstSceneNameRestartsTheFallbackLoopsOnEveryChange) {
    AudioController& controller = Controller({{"", {Loop("ambience_loop", "Sounds", "ambience_loop")}}});
    Frame();
    ASSERT_EQ(controller.LoopSources().size(), 1u);
    engine::AudioSource* ambience = controller.LoopSources()[0];
    ambience->SetMute(true);
    Activate("TownClinic");
    EXPECT_FALSE(ambience->Mute());
    EXPECT_EQ(controller.SoundSources().size(), 1u);
}

TEST_F(AudioControllerTest, WithoutSceneEntriesNoLoopPlaysButOneShotsDo) {
    AudioController& controller = Controller();
    Frame();
    Activate("TownClinic");
    EXPECT_TRUE(controller.LoopSources().empty());
    EXPECT_TRUE(controller.SoundSources().empty());
    engine::AudioSource* played = controller.PlaySound(controller.LoadClip(SoundFile("click")));
    ASSERT_TRUE(played);
    EXPECT_TRUE(played->IsPlaying());
    EXPECT_FALSE(played->Loop());
    EXPECT_EQ(played->Name(), "click");
}

TEST_F(AudioControllerTest, ThePoolGrowsOnlyWhereTheVacantPositionIsBusy) {
    AudioController& controller = Controller();
    Frame();
    auto click = controller.LoadClip(SoundFile("click"));
    auto pop = controller.LoadClip(SoundFile("pop"));
    ASSERT_TRUE(click && pop);
    for (int i = 0; i < 10; ++i) controller.PlaySound(click);
    ASSERT_EQ(controller.SoundSources().size(), 10u);
    // Each new source moved the position one on, onto the one just made (the first one wrapped to 0).
    EXPECT_EQ(controller.VacantSoundSourceIndex(), 9u);

    // A missing clip plays nothing and changes nothing.
    EXPECT_EQ(controller.PlaySound(nullptr), nullptr);
    EXPECT_EQ(controller.PlaySound(controller.LoadClip(SoundFile("no_such_sound"))), nullptr);
    EXPECT_EQ(controller.SoundSources().size(), 10u);
    EXPECT_EQ(controller.VacantSoundSourceIndex(), 9u);

    RunFor(0.1);  // every click has ended
    engine::AudioMixerGroup* music = audio->Mixer().FindGroup("Music");
    engine::AudioSource* reused = controller.Play(pop, music);
    EXPECT_EQ(reused, controller.SoundSources()[9]);
    EXPECT_EQ(reused->Group(), music);
    EXPECT_EQ(reused->Name(), "pop");
    EXPECT_EQ(controller.VacantSoundSourceIndex(), 9u);  // a reuse leaves the position

    // Position 9 is busy now: the next idle source after it is taken, and the position stays.
    engine::AudioSource* other = controller.PlaySound(click);
    EXPECT_EQ(other, controller.SoundSources()[0]);
    EXPECT_EQ(other->Group(), audio->Mixer().FindGroup("Sounds"));
    EXPECT_EQ(controller.VacantSoundSourceIndex(), 9u);
    // With every source busy, a new one, and the position moves on.
    for (int i = 1; i < 9; ++i) controller.PlaySound(click);
    EXPECT_EQ(controller.SoundSources().size(), 10u);
    engine::AudioSource* added = controller.PlaySound(click);
    EXPECT_EQ(controller.SoundSources().size(), 11u);
    EXPECT_EQ(added, controller.SoundSources()[10]);
    EXPECT_EQ(controller.VacantSoundSourceIndex(), 10u);
}

// Clicks that overlap, two a frame: the pool grows to what plays at once and no further.
TEST_F(AudioControllerTest, ASteadyStreamOfOneShotsNeedsOnlyTheSourcesThatPlayAtOnce) {
    AudioController& controller = Controller();
    Frame();
    auto click = controller.LoadClip(SoundFile("click"));
    for (int frame = 0; frame < 300; ++frame) {
        controller.PlaySound(click);
        controller.PlaySound(click);
        Frame();
    }
    EXPECT_LE(controller.SoundSources().size(), 12u);
}

TEST_F(AudioControllerTest, PlayingLoopsInThePoolAreNeverTakenForOneShots) {
    AudioController& controller =
        Controller({{"Clinic", {Loop("ambience_loop", "Sounds", "ambience_loop")}}});
    Frame();
    ASSERT_EQ(controller.SoundSources().size(), 1u);
    EXPECT_EQ(controller.VacantSoundSourceIndex(), 0u);
    engine::AudioSource* shot = controller.PlaySound(controller.LoadClip(SoundFile("click")));
    EXPECT_NE(shot, controller.LoopSources()[0]);
    EXPECT_EQ(controller.SoundSources().size(), 2u);
    EXPECT_EQ(controller.VacantSoundSourceIndex(), 1u);
}

// The controller scope's template as shipped: its sound service on a child object, found by row 10.
TEST_F(AudioControllerTest, TheShippedControllerScopeCarriesTheClinicsSound) {
    engine::AssetDatabase assets{BW_CONTENT_DIR, engine::TypeRegistry::Shared()};
    provided.push_back(world.Services().Provide(assets));
    auto scopeTemplate = assets.LoadTemplate("Game/Scopes/ControllerScope");
    ASSERT_TRUE(scopeTemplate);
    engine::SceneObject* scope = scopeTemplate->Instantiate(world);
    ASSERT_TRUE(scope);
    Frame();

    ControllerInstallers installers;
    AudioControllerRow::Add(installers);
    engine::ContainerBuilder builder;
    for (const auto& row : installers.All()) row.Run(builder, *scope);
    auto container = builder.Build("ControllerScope");
    auto* controller = container->TryResolve<AudioController>();
    ASSERT_TRUE(controller);
    EXPECT_EQ(controller->Object().Parent(), scope);

    // Every scene but the sanatorium has the clinic's loops, music through its group.
    std::set<std::string> loops;
    for (engine::AudioSource* source : controller->LoopSources()) {
        EXPECT_TRUE(source->IsPlaying());
        loops.insert(source->Name() + " in " + source->Group()->Name());
    }
    EXPECT_EQ(loops, (std::set<std::string>{"ambience_loop in Sounds", "clinic_music_loop in Music"}));
    Activate("HillsideSanatorium");
    loops.clear();
    for (engine::AudioSource* source : controller->LoopSources()) {
        if (!source->Mute()) loops.insert(source->Name());
    }
    EXPECT_EQ(loops, (std::set<std::string>{"ambience_loop", "sanatorium_music_loop"}));
    controller->IsMusicEnabled().SetValue(false);
    RunFor(1);
    EXPECT_EQ(Volume("Music"), 0);
    EXPECT_EQ(Volume("Sounds"), 1);
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace bw
