/*
 * Checks when the ads manager lets an ad show and which callbacks the caller gets back. Each test
 * starts a run first, since the plugin and the manager are null until then, and mostly acts
 * through the plugin. Two clocks matter: the gap between interstitials is measured in scaled game
 * time, while the release after a lost close is measured in real time. Frames last 1/64 s, which
 * adds up exactly in binary, so some tests compare times for equality at the very edge.
 */
#include "sdk/ads/AdsManager.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/tasks/Await.h"
#include "engine/tasks/Task.h"

#include "sdk/ads/AdsFixture.h"

namespace bw {
namespace {

using platform::SimulatedAds;

// A routine of the game that waits a few frames, as the game's ads service does after an ad.
engine::Task<void> CountFrames(int frames, int* done) {
    for (int i = 0; i < frames; ++i) co_await engine::NextFrame();
    // Reached once, after the last awaited frame. The counter belongs to the test and must outlive
    // the routine, which holds only a pointer to it.
    ++*done;
}

class AdsManagerTest : public test::AdsFixture {
protected:
    // The simulated network answers in 0.1 s, so the 5 s are only an upper limit and the wait
    // normally ends much sooner.
    bool InterstitialReady() {
        return RunUntil([&] { return plugin->IsInterstitialLoaded(); }, 5);
    }
    bool RewardedReady() {
        return RunUntil([&] { return plugin->IsRewardedVideoLoaded(); }, 5);
    }
    // The time is past the bound by at most two frames.
    static void ExpectJustPast(double elapsed, double bound) {
        // Conditions are polled once a frame, so some overshoot is normal: for a bound of 30 the
        // accepted range is above 30 and below 30.03125.
        EXPECT_GT(elapsed, bound);
        EXPECT_LT(elapsed, bound + 2 * Tick);
    }
};

TEST_F(AdsManagerTest, TheNextInterstitialWaitsStrictlyMoreThanTheDelayInScaledGameTime) {
    ASSERT_TRUE(Start());
    // At double speed a step of 0.25 s moves the game by 0.5 s, so 60 steps reach exactly 30 s of
    // game time in 15 s of real time.
    frames.loop.GetTime().SetTimeScale(2);
    ASSERT_TRUE(InterstitialReady());
    int closes = 0;
    plugin->ShowInterstitial([&] { ++closes; });
    const double shownAt = GameNow();
    const double shownReal = Now();
    EXPECT_FALSE(plugin->IsInterstitialLoaded());
    while (GameNow() - shownAt < 30) {
        Step(0.25);
        EXPECT_FALSE(plugin->IsInterstitialLoaded()) << "after " << GameNow() - shownAt << " s of game time";
    }
    EXPECT_EQ(GameNow() - shownAt, 30);
    EXPECT_EQ(Now() - shownReal, 15);
    EXPECT_EQ(closes, 1);
    // At exactly 30 s the interstitial is still held back. This step takes the game time to 30.5 s
    // and frees it.
    Step(0.25);
    EXPECT_TRUE(plugin->IsInterstitialLoaded());
}

TEST_F(AdsManagerTest, TheDelayCheckAndTheShowStampWorkOnTheirOwn) {
    ASSERT_TRUE(Start());
    EXPECT_TRUE(manager->CheckInterstitialDelay()) << "nothing shown yet";
    ASSERT_TRUE(InterstitialReady());
    // Sets the time stamp without showing anything, so the loaded ad stays in place and only the
    // delay can hold it back.
    manager->SetInterstitialShownTime();
    const double stampedAt = GameNow();
    EXPECT_FALSE(manager->CheckInterstitialDelay());
    EXPECT_FALSE(plugin->IsInterstitialLoaded()) << "the stamp holds the next interstitial back";
    Run(30);
    // The next check means something only if the time is exactly on the edge, so this is asserted
    // first.
    ASSERT_EQ(GameNow() - stampedAt, 30);
    EXPECT_FALSE(manager->CheckInterstitialDelay()) << "strictly more than the delay";
    Step();
    EXPECT_TRUE(manager->CheckInterstitialDelay());
    EXPECT_TRUE(plugin->IsInterstitialLoaded());
    EXPECT_EQ(ui.Find("AdOverlay"), nullptr) << "stamping shows nothing";
}

TEST_F(AdsManagerTest, SetValuesSetsTheAdsUpAnewOverTheQueuesItIsGiven) {
    Options options;
    options.country = "RU";
    ASSERT_TRUE(Start(options));
    // The second network has to be off before the set-up is repeated, or the test could not show
    // that this state survives it.
    ASSERT_TRUE(RunUntil([&] { return Yandex().IsDisabled(); }, 3)) << "the first network has loaded";
    // This is a copy, so the change below reaches the manager only through SetValues.
    AdsManagerSettings values = manager->Settings();
    values.loadInterstitialAtInit = false;
    // The queues come in the order interstitial, rewarded, banner. The interstitial queue names
    // the disabled network first, which makes the manager move on to the next one.
    manager->SetValues(values, AdsManager::Queue{AdNetwork::Yandex, AdNetwork::Admob},
                       AdsManager::Queue{AdNetwork::Admob}, AdsManager::Queue{AdNetwork::Yandex});
    EXPECT_TRUE(log->Contains(engine::LogLevel::Information, "!!! Skip loading interstitials"));
    EXPECT_FALSE(log->Contains(engine::LogLevel::Information, "!!! Skip loading rewarded"));
    EXPECT_TRUE(RewardedReady());
    EXPECT_FALSE(plugin->IsInterstitialLoaded()) << "the earlier ads went with their networks";

    // The second network stays off for the run, so the queue's second network shows.
    plugin->LoadInterstitial();
    ASSERT_TRUE(InterstitialReady());
    EXPECT_TRUE(Yandex().IsDisabled());
    int closes = 0;
    plugin->ShowInterstitial([&] { ++closes; });
    EXPECT_TRUE(log->Contains(engine::LogLevel::Information, "Show Admob interstitial"));
    EXPECT_FALSE(log->Contains(engine::LogLevel::Information, "Show Yandex interstitial"));
    EXPECT_TRUE(RunUntil([&] { return closes == 1; }, 7));

    // The banner's queue holds only a network without banners.
    plugin->ShowBanner(true);
    Run(1);
    EXPECT_EQ(ui.Find("AdBannerStrip"), nullptr);
    EXPECT_EQ(plugin->GetBannerHeightInPixels(), 0);

    // Interstitials once disabled stay so.
    plugin->DisableAds();
    values.loadInterstitialAtInit = true;
    manager->SetValues(values);
    // Once the rewarded ad is ready, the new set-up has had time to load, so the missing
    // interstitial is not merely late.
    EXPECT_TRUE(RewardedReady());
    Run(1);
    EXPECT_FALSE(plugin->IsInterstitialLoaded());
}

TEST_F(AdsManagerTest, ARewardedShowAlsoStartsTheInterstitialDelay) {
    ASSERT_TRUE(Start());
    ASSERT_TRUE(InterstitialReady());
    ASSERT_TRUE(RewardedReady());
    plugin->ShowRewardedVideoAd([] {}, [] {});
    const double shownAt = GameNow();
    // The ad closes after 5 s, so at 10 s it is the delay and no longer the running ad that holds
    // the interstitial back.
    Run(10);
    EXPECT_FALSE(plugin->IsInterstitialLoaded());
    EXPECT_TRUE(RunUntil([&] { return plugin->IsInterstitialLoaded(); }, 25));
    ExpectJustPast(GameNow() - shownAt, 30);
}

TEST_F(AdsManagerTest, AShowWithNothingReadyCallsNothingBack) {
    Options options;
    options.admob.fillRate = 0;
    ASSERT_TRUE(Start(options));
    Run(1);
    int calls = 0;
    plugin->ShowInterstitial([&] { ++calls; });
    plugin->ShowRewardedVideoAd([&] { ++calls; }, [&] { ++calls; });
    // Ten seconds outlast a whole 5 s ad, so a late callback would be counted too.
    Run(10);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(plugin->IsRewardedVideoShowing());
}

TEST_F(AdsManagerTest, DisableAdsDropsTheInterstitialsAndHidesTheBanner) {
    ASSERT_TRUE(Start());
    plugin->ShowBanner(true);
    ASSERT_TRUE(InterstitialReady());
    // The strip must exist first, or its absence after DisableAds would prove nothing.
    ASSERT_NE(ui.Find("AdBannerStrip"), nullptr);
    plugin->DisableAds();
    Step();
    EXPECT_FALSE(plugin->IsInterstitialLoaded());
    EXPECT_EQ(ui.Find("AdBannerStrip"), nullptr);
    // Loading and showing are both tried again, because neither may bring interstitials back.
    plugin->LoadInterstitial();
    plugin->ShowInterstitial([] {});
    Run(1);
    EXPECT_EQ(ui.Find("AdOverlay"), nullptr);
}

TEST_F(AdsManagerTest, TheSecondNetworkShowsWhenTheFirstHasNoAd) {
    Options options;
    options.country = "RU";
    options.admob.fillRate = 0;
    ASSERT_TRUE(Start(options));
    ASSERT_TRUE(InterstitialReady());
    EXPECT_FALSE(Admob().IsInterstitialReady());
    int closes = 0;
    plugin->ShowInterstitial([&] { ++closes; });
    EXPECT_TRUE(log->Contains(engine::LogLevel::Information, "Show Yandex interstitial"));
    EXPECT_TRUE(RunUntil([&] { return closes == 1; }, 7));
}

// The close of an interstitial reaches the caller inside the SDK's delayed run: a routine started there
// runs to its end once.
TEST_F(AdsManagerTest, ACloseCallbackMayStartARoutine) {
    ASSERT_TRUE(Start());
    ASSERT_TRUE(InterstitialReady());
    int done = 0;
    // The routine is detached and goes on after the callback has returned.
    plugin->ShowInterstitial([&] { CountFrames(3, &done).Forget(); });
    ASSERT_TRUE(RunUntil([&] { return done == 1; }, 7));
    // Another second of frames would expose a routine that is resumed and finished twice.
    Run(1);
    EXPECT_EQ(done, 1);
}

// The reward and the close reach the caller on the main thread, in the order the network reported them,
// once each; a second show while one runs is refused and calls nothing back.
TEST_F(AdsManagerTest, RewardedCallbacksComeOnTheMainThreadInOrder) {
    ASSERT_TRUE(Start());
    ASSERT_TRUE(RewardedReady());
    const auto mainThread = std::this_thread::get_id();
    std::vector<std::string> calls;
    auto record = [&](const char* what) {
        // The text pointer is a parameter of the outer lambda and ends when that returns, so it is
        // captured by value. The list and the thread id are locals of the test and can be captured
        // by reference.
        return [&, what] {
            calls.push_back(std::string(what) +
                            (std::this_thread::get_id() == mainThread ? "" : " off main"));
        };
    };
    plugin->ShowRewardedVideoAd(record("reward"), record("close"));
    EXPECT_TRUE(plugin->IsRewardedVideoShowing());
    // The first ad is still open, so this show is refused and its callbacks must not appear in the
    // list.
    plugin->ShowRewardedVideoAd(record("second reward"), record("second close"));
    ASSERT_TRUE(RunUntil([&] { return calls.size() == 2; }, 7));
    // The extra time lets a repeated or refused callback turn up before the list is compared.
    Run(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"reward", "close"}));
    EXPECT_FALSE(plugin->IsRewardedVideoShowing());
}

// The player closes before the end: a close and no reward.
TEST_F(AdsManagerTest, ARewardedAdClosedEarlyGivesNoReward) {
    Options options;
    // The player closes at 2 s, before the 5 s countdown that earns the reward has ended.
    options.admob.closeAfter = 2;
    ASSERT_TRUE(Start(options));
    ASSERT_TRUE(RewardedReady());
    int rewards = 0;
    int closes = 0;
    plugin->ShowRewardedVideoAd([&] { ++rewards; }, [&] { ++closes; });
    Run(8);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(closes, 1);
}

TEST_F(AdsManagerTest, ALostCloseFreesTheRewardedAdsAfterTenSecondsOfRealTime) {
    Options options;
    options.admob.reportsClose = false;
    options.admob.duration = 30;
    ASSERT_TRUE(Start(options));
    // Game time stands still, so only a timer in real time can free the rewarded ads.
    frames.loop.GetTime().SetTimeScale(0);
    ASSERT_TRUE(RewardedReady());
    plugin->ShowRewardedVideoAd([] {}, [] {});
    const double shownAt = Now();
    ASSERT_TRUE(plugin->IsRewardedVideoShowing());
    EXPECT_TRUE(RunUntil([&] { return !plugin->IsRewardedVideoShowing(); }, 12));
    ExpectJustPast(Now() - shownAt, 10);
}

// A network that reports the reward after the close: the reward still reaches the caller of its own show,
// once, and the next caller gets only the reward of the next show.
TEST_F(AdsManagerTest, ALateRewardReachesItsOwnCallerOnce) {
    Options options;
    // The close comes at about 5 s and the reward half a second later, so the order is the reverse
    // of the usual one.
    options.admob.rewardDelay = 0.5;
    ASSERT_TRUE(Start(options));
    ASSERT_TRUE(RewardedReady());
    std::vector<std::string> calls;
    plugin->ShowRewardedVideoAd([&] { calls.push_back("first reward"); },
                                [&] { calls.push_back("first close"); });
    ASSERT_TRUE(RunUntil([&] { return calls.size() == 2; }, 7));
    EXPECT_EQ(calls, (std::vector<std::string>{"first close", "first reward"}));
    ASSERT_TRUE(RewardedReady());
    plugin->ShowRewardedVideoAd([&] { calls.push_back("second reward"); },
                                [&] { calls.push_back("second close"); });
    // Eight seconds cover the second show and its late reward, and would also reveal a first
    // reward that is delivered again.
    Run(8);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"first close", "first reward", "second close", "second reward"}));
}

TEST_F(AdsManagerTest, TheRewardedLoadedEventComesOnTheMainThreadForEachLoad) {
    ASSERT_TRUE(Start());
    int loaded = 0;
    const auto mainThread = std::this_thread::get_id();
    plugin->OnRewardedAdsLoaded().AddListener([&] {
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        ++loaded;
    });
    ASSERT_TRUE(RunUntil([&] { return loaded == 1; }, 3));
    // The show uses up the loaded ad, and the load that follows must raise the event a second
    // time.
    plugin->ShowRewardedVideoAd([] {}, [] {});
    EXPECT_TRUE(RunUntil([&] { return loaded == 2; }, 10));
}

TEST_F(AdsManagerTest, TheBannerIsShownAndHidden) {
    ASSERT_TRUE(Start());
    EXPECT_EQ(plugin->GetBannerHeightInPixels(), 0);
    int shown = 0;
    Admob().OnBannerShown().AddListener([&] { ++shown; });
    plugin->ShowBanner(false);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Information,
                              "AdmobNetwork banner ads (bottom=False) begin to load..."));
    ASSERT_TRUE(RunUntil([&] { return shown == 1; }, 2));
    EXPECT_EQ(plugin->GetBannerHeightInPixels(), 50);
    const engine::UiNode* strip = ui.Find("AdBannerStrip");
    ASSERT_NE(strip, nullptr);
    // The argument false asks for the top of the screen, hence the anchor at 1 and bottom=False in
    // the log.
    EXPECT_EQ(strip->Rect().anchorMin.y, 1);
    plugin->HideBanner();
    // The strip is looked up only after a frame has run since the hide.
    Step();
    EXPECT_EQ(ui.Find("AdBannerStrip"), nullptr);
    plugin->ShowBanner(false);
    Step();
    EXPECT_NE(ui.Find("AdBannerStrip"), nullptr);
    // One banner, loaded once, paid once.
    EXPECT_EQ(Device(SimulatedAds::Admob).LoadsStarted(), 3);
}

}  // namespace
}  // namespace bw
