/*
 * Checks a listener that holds the global audio pause while focus is lost, the application is
 * paused or an advert runs, and a behaviour that plays a clip when its object is switched on or
 * off. Both run on the fixture's manual clock, so timeouts and clip ends fall at known points.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "ui/audio/AudioFixture.h"
#include "ui/audio/FocusedApplicationAudioListener.h"
#include "ui/audio/SoundBehaviour.h"

namespace bw {
namespace {

struct FocusedAudioTest : test::AudioWorld, testing::Test {
    FocusedApplicationAudioListener& listener =
        world.CreateObject("Audio").AddComponent<FocusedApplicationAudioListener>();
    engine::ApplicationEvents& application = loop.Application();

    bool Paused() const { return audio->IsGloballyPaused(); }
};

TEST_F(FocusedAudioTest, FocusAndPauseSetAndReleaseTheGlobalPause) {
    application.SetFocus(false);
    EXPECT_TRUE(Paused());
    application.SetFocus(true);
    EXPECT_FALSE(Paused());
    application.SetPaused(true);
    // Asked of the device itself, which shows that the pause reaches it.
    EXPECT_TRUE(device->IsPaused());
    application.SetPaused(false);
    EXPECT_FALSE(Paused());
}

TEST_F(FocusedAudioTest, AnInterstitialsSilenceEndsAfterFiveSecondsOfGameTime) {
    listener.OnInterstitialWillShow("Gift");
    EXPECT_TRUE(Paused());
    loop.GetTime().SetTimeScale(0);
    RunFor(10);
    EXPECT_TRUE(Paused());  // game time stands still
    loop.GetTime().SetTimeScale(2);
    // At scale 2 this is 4.8 s of game time, just short of five; the next 0.2 s bring it to 5.2.
    RunFor(2.4);
    EXPECT_TRUE(Paused());
    RunFor(0.2);
    EXPECT_FALSE(Paused());
}

TEST_F(FocusedAudioTest, LosingFocusDuringAnInterstitialLeavesTheReleaseToTheFocus) {
    listener.OnInterstitialWillShow("Gift");
    RunFor(1);
    application.SetFocus(false);
    // 1 + 6 s is past the five seconds, yet the pause holds because the focus is still away.
    RunFor(6);
    EXPECT_TRUE(Paused());
    application.SetFocus(true);
    EXPECT_FALSE(Paused());
    // A later interstitial has its own five seconds, undisturbed by the first one's.
    listener.OnInterstitialWillShow("Shop");
    RunFor(4.9);
    EXPECT_TRUE(Paused());
    RunFor(0.2);
    EXPECT_FALSE(Paused());
}

TEST_F(FocusedAudioTest, ARewardedVideoIsSilentUntilDecidedEitherWay) {
    for (bool success : {true, false}) {
        listener.OnRewardedVideoWillShow("Crystals");
        // Far beyond an interstitial's five seconds: here the callback ends the silence, not a
        // timer.
        RunFor(30);
        EXPECT_TRUE(Paused());
        listener.OnRewardedVideoShowed("Crystals", success);
        EXPECT_FALSE(Paused());
    }
}

struct SoundBehaviourTest : test::AudioWorld, testing::Test {
    AudioController& controller = Controller();
    engine::SceneObject& object = world.CreateObject("Door");
    SoundBehaviour& behaviour = AddBehaviour();

    SoundBehaviour& AddBehaviour() {
        // Kept inactive so that the clip lists are filled before the first switch-on; the tests
        // activate it themselves.
        object.SetActive(false);
        auto& added = object.AddComponent<SoundBehaviour>();
        added.enabledClips = {test::SoundFile("click"), test::SoundFile("pop")};
        added.disabledClips = {test::SoundFile("coin")};
        return added;
    }
};

TEST_F(SoundBehaviourTest, PlaysARandomClipOfItsListWhenSwitchedOnAndOff) {
    Frame();
    behaviour.audio = &controller;
    // A fixed seed makes the draws repeatable, and twenty rounds let both clips of the list turn
    // up.
    engine::Random::Seed(7);
    std::set<std::string> on, off;
    for (int i = 0; i < 20; ++i) {
        object.SetActive(true);
        // The newest source is last and bears its clip's file name without folder or extension.
        on.insert(controller.SoundSources().back()->Name());
        RunFor(0.3);
        object.SetActive(false);
        off.insert(controller.SoundSources().back()->Name());
        RunFor(0.3);
    }
    EXPECT_EQ(on, (std::set<std::string>{"click", "pop"}));
    EXPECT_EQ(off, std::set<std::string>{"coin"});
    EXPECT_EQ(controller.SoundSources().size(), 1u);  // each clip had ended before the next
}

TEST_F(SoundBehaviourTest, WithoutControllerOrClipsNothingPlays) {
    Frame();
    // Switched on with clips but no controller, then off with a controller but no clips.
    object.SetActive(true);
    behaviour.audio = &controller;
    behaviour.disabledClips.clear();
    object.SetActive(false);
    EXPECT_TRUE(controller.SoundSources().empty());
}

}  // namespace
}  // namespace bw
