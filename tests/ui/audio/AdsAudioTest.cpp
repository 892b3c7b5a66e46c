/*
 * Runs one interstitial and one rewarded video through the ads controller and watches when the
 * audio system is globally paused. The constructor sets the ad timings before Start receives the
 * options, and Make then builds the purchaser, the controller on top of it and the listener's link
 * to it. Time moves only as the test steps the fixture's loop, so the pause can be measured in
 * game time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/economy/PurchasesSlot.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioDevice.h"
#include "monetisation/ads/AdsController.h"
#include "monetisation/purchases/Purchaser.h"
#include "platform/store/ProductCatalog.h"
#include "sdk/ads/AdsFixture.h"
#include "ui/audio/FocusedApplicationAudioListener.h"

namespace bw {
namespace {

// The ads service over the SDK's ads manager and the simulated networks, whose ads stay on screen for
// 8 s, and the sound's listener told of its ads.
class AdsAudioTest : public test::AdsFixture {
protected:
    AdsAudioTest() {
        provided.push_back(world.Services().Provide(audio));
        listener = &world.CreateObject("Audio").AddComponent<FocusedApplicationAudioListener>();
        for (platform::AdNetworkBehaviour* network : {&options.admob, &options.yandex}) {
            // Longer than the five seconds of silence, so that the end of the pause and the
            // closing of the ad are distinct moments.
            network->duration = 8;
            network->closeAfter = 8;
        }
    }
    // The listener is destroyed and a frame run while the controller still exists; the controller
    // then goes before the purchaser it was given by reference.
    ~AdsAudioTest() override {
        world.Destroy(listener->Object());
        Frame();
        ads.reset();
        purchaser.reset();
    }

    void Make() {
        purchaser = std::make_unique<Purchaser>(*purchases, &catalog, nullptr);
        ads = std::make_unique<AdsController>(info, slot, *purchaser, frames.loop.GetTime(), *plugin);
        listener->Listen(*ads);
    }
    bool Paused() const { return audio.IsGloballyPaused(); }

    engine::AudioSystem audio{std::make_unique<engine::SilentAudioDevice>()};
    FocusedApplicationAudioListener* listener = nullptr;
    Options options;
    AdsInfo info;
    AdsSlot slot;
    std::unique_ptr<PurchasesSlot> purchases = std::make_unique<PurchasesSlot>();
    platform::ProductCatalog catalog;
    std::unique_ptr<Purchaser> purchaser;
    std::unique_ptr<AdsController> ads;
};

TEST_F(AdsAudioTest, AnInterstitialIsSilentForFiveSecondsAndARewardedVideoUntilItsEnd) {
    ASSERT_TRUE(Start(options));
    Make();
    // Past the interstitials' cooldown from the start of the run.
    while (frames.loop.GetTime().UnscaledNow() < 60) Step(0.5);
    ASSERT_TRUE(RunUntil([&] { return ads->IsInterstitialVideoAvailable(); }, 5));
    auto gift = ads->RetainContext("Gift");
    bool closed = false;
    ads->ShowInterstitial([&closed] { closed = true; });
    // No frame has run since the call, so the pause has to begin within ShowInterstitial itself.
    EXPECT_TRUE(Paused());
    const double shown = frames.loop.GetTime().Now();
    ASSERT_TRUE(RunUntil([&] { return !Paused(); }, 10));
    // With an 8 s ad, sound returns at about 5 s, leaving some 3 s in which closed must still be
    // false.
    EXPECT_NEAR(frames.loop.GetTime().Now() - shown, 5, 2 * Tick);
    EXPECT_FALSE(closed);  // the ad is still on screen
    ASSERT_TRUE(RunUntil([&] { return closed; }, 10));
    gift->Dispose();

    ASSERT_TRUE(RunUntil([&] { return ads->IsRewardedVideoAvailable(); }, 5));
    auto shop = ads->RetainContext("Shop");
    std::vector<std::string> outcomes;
    ads->ShowRewardedVideo([&] { outcomes.push_back("success"); }, [&] { outcomes.push_back("fail"); });
    EXPECT_TRUE(Paused());
    // Either callback ends the wait, and the pause must be over by then.
    ASSERT_TRUE(RunUntil([&] { return !outcomes.empty(); }, 15));
    EXPECT_FALSE(Paused());
}

}  // namespace
}  // namespace bw
