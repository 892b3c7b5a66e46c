/*
 * Checks that a looping sound source beside an InteractableSound on a bed plays while patients use
 * that bed and falls silent once one of them stops.
 */
#include <gtest/gtest.h>

#include "TestPaths.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/audio/SoundSource.h"
#include "scene/units/graphs/InteractableSound.h"
#include "scene/units/graphs/UnitGraphsFixture.h"

namespace bw::test {
namespace {

// Before the scene, which the sources of its objects must not outlive.
struct SilentAudio {
    engine::AudioSystem audio{std::make_unique<engine::SilentAudioDevice>()};
};

class InteractableSoundTest : public SilentAudio, public UnitGraphsFixture {
protected:
    InteractableSoundTest() {
        auto& sound = farBed->Object().AddComponent<engine::SoundSource>();
        sound.clip = std::string(BW_TEST_FIXTURES_DIR) + "/../../content/sounds/pop.wav";
        sound.loop = true;
        farBed->Object().AddComponent<InteractableSound>();
        Start();
    }
    bool Playing() const { return farBed->Object().GetComponent<engine::SoundSource>()->IsPlaying(); }

    // Set up after the base classes and before the constructor body, so the audio system is
    // already provided when the source is added and the scene starts.
    engine::Subscription audioProvided = world.Services().Provide(audio);
};

TEST_F(InteractableSoundTest, TheSoundPlaysWhileAnActionIsActiveAndAnyActionThatStopsStopsIt) {
    UnitView& first = Patient({14, 0, 2});
    UnitView& second = Patient({15, 0, 3});
    EXPECT_FALSE(Playing());
    ASSERT_TRUE(first.TryUse(Usable(farBed)));
    ASSERT_TRUE(FramesUntil([this] { return Playing(); }));
    ASSERT_TRUE(second.TryUse(Usable(farBed)));
    // Gives the second patient time to get its own action going, so that the stop below happens
    // with two users on one source.
    Frames(60);
    first.CancelAndCleanUp();
    EXPECT_FALSE(Playing()) << "the first action's end stops the shared sound";
    second.CancelAndCleanUp();
    EXPECT_FALSE(Playing());
}

}  // namespace
}  // namespace bw::test
