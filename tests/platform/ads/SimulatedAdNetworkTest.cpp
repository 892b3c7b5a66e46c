/*
 * Drives a simulated ad network through loading, showing and closing ads by stepping a frame clock
 * by hand. A test sets a behaviour, loads an ad with a listener, then runs frames; the network
 * answers on its own thread, and the listener gathers the answers as lines of text in order of
 * arrival. Each step waits for that thread to fall idle before and after the frame, so a test can
 * read the gathered lines without racing it. The last two tests need no network: they read
 * behaviours from an asset file, one shipped and several broken.
 */
#include "platform/ads/SimulatedAdNetwork.h"

#include <gtest/gtest.h>

#include <fstream>
#include <mutex>
#include <thread>

#include "engine/io/Resources.h"
#include "engine/log/ScopedCapture.h"
#include "engine/render/NullRenderer.h"
#include "engine/ui/Button.h"
#include "platform/ads/SimulatedAds.h"
#include "support/LoopFixture.h"
#include "support/TempFolder.h"
#include "support/TestScreen.h"

namespace bw::platform {
namespace {

// What an ad reported, in order, and whether every report came off the main thread.
struct Reports : IAdListener {
    // Guards the two fields that Add changes on the network's thread. The tests read them without
    // the lock, which works because each Step ends by waiting for that thread.
    std::mutex mutex;
    std::vector<std::string> seen;
    // Taken at construction, so a Reports has to be created on the thread that runs the test.
    std::thread::id mainThread = std::this_thread::get_id();
    // Starts true and one report from the main thread turns it false for good. With no reports it
    // stays true, so it proves something only next to a check of the lines seen.
    bool offMain = true;

    void Add(std::string what) {
        std::lock_guard lock(mutex);
        offMain = offMain && std::this_thread::get_id() != mainThread;
        seen.push_back(std::move(what));
    }
    void OnAdLoaded() override { Add("loaded"); }
    void OnAdFailedToLoad(const std::string& message) override { Add("failed: " + message); }
    void OnAdFailedToShow(const std::string& message) override { Add("failed to show: " + message); }
    void OnAdPaid(const AdValue& value) override {
        Add("paid " + std::to_string(value.micros) + " " + value.currency);
    }
    void OnAdImpression(const std::string& json) override { Add("impression " + json); }
    void OnAdRewarded() override { Add("rewarded"); }
    void OnAdClosed() override { Add("closed"); }
};

class SimulatedAdNetworkTest : public testing::Test {
protected:
    // Half a second to load and three seconds on screen; the other fields keep their defaults,
    // among them the revenue that the rewarded test expects.
    AdNetworkBehaviour Quick() {
        AdNetworkBehaviour behaviour;
        behaviour.latency = 0.5;
        behaviour.duration = 3;
        return behaviour;
    }
    // The first wait lets work left from earlier calls finish before time moves; the second lets
    // whatever this frame handed to the ad thread finish before the test looks.
    void Step(double seconds = 1.0 / 60) {
        ads.Thread().WaitIdle();
        frames.Frame(seconds);
        screen.ui.Update(seconds);
        ads.Thread().WaitIdle();
    }
    void Run(double seconds) {
        // Adding 1/60 again and again gathers rounding error. Without the small allowance a sum
        // that lands just under the end would cost one frame more than asked for.
        const double end = frames.clock.Now() + seconds - 1e-9;
        while (frames.clock.Now() < end) Step();
    }
    std::shared_ptr<SimulatedAd> Load(AdFormat format, Reports& reports) {
        auto ad = network.Load({format, "unit", false, true});
        // The ad gets a bare pointer, so the reports must outlive it. The tests declare their
        // Reports before the ad, which makes the ad's handle go first.
        ad->SetListener(&reports);
        return ad;
    }

    // The order of these members matters: the screen is built on the renderer, the ads on the
    // loop, and the network refers into the ads. Destruction runs the other way.
    test::LoopFixture frames;
    engine::NullRenderer renderer{{450, 800}};
    test::TestScreen screen{renderer, {450, 800}};
    SimulatedAds ads{frames.loop, {}};
    SimulatedAdNetwork& network = ads.Network(SimulatedAds::Admob);
    engine::ScopedCapture log;
};

TEST_F(SimulatedAdNetworkTest, ALoadIsAnsweredAfterItsLatencyOnTheNetworksThread) {
    network.SetBehaviour(Quick());
    Reports reports;
    auto ad = Load(AdFormat::Interstitial, reports);
    // 27 frames, which is 0.45 s and still short of the 0.5 s latency.
    Run(0.45);
    EXPECT_TRUE(reports.seen.empty());
    EXPECT_FALSE(ad->CanShow());
    // Six more frames bring the clock to 0.55 s, past the latency.
    Run(0.1);
    EXPECT_EQ(reports.seen, std::vector<std::string>{"loaded"});
    EXPECT_TRUE(reports.offMain);
    EXPECT_TRUE(ad->CanShow());
}

TEST_F(SimulatedAdNetworkTest, FailuresComeFirstThenTheFillRateDecides) {
    AdNetworkBehaviour behaviour = Quick();
    // The first load uses up the one scripted failure and gets its message. The second falls
    // through to the fill rate, where 0 means that no load is filled.
    behaviour.failures = 1;
    behaviour.failure = "Timeout";
    behaviour.fillRate = 0;
    network.SetBehaviour(behaviour);
    Reports reports;
    auto first = Load(AdFormat::Interstitial, reports);
    Run(1);
    auto second = Load(AdFormat::Interstitial, reports);
    Run(1);
    EXPECT_EQ(reports.seen, (std::vector<std::string>{"failed: Timeout", "failed: No fill"}));
    // Loads that failed are counted too.
    EXPECT_EQ(network.LoadsStarted(), 2);
}

TEST_F(SimulatedAdNetworkTest, AFillRateFillsItsShareOfLoads) {
    AdNetworkBehaviour behaviour = Quick();
    // Without latency one step is enough to answer all the loads.
    behaviour.latency = 0;
    behaviour.fillRate = 0.5;
    network.SetBehaviour(behaviour);
    Reports reports;
    std::vector<std::shared_ptr<SimulatedAd>> loads;
    for (int i = 0; i < 200; ++i) loads.push_back(Load(AdFormat::Interstitial, reports));
    Step();
    const auto filled = std::count(reports.seen.begin(), reports.seen.end(), "loaded");
    // Half of 200 is 100, with a standard deviation of about 7 for independent draws. The bounds
    // lie some four deviations out, so chance alone hardly ever breaks them.
    EXPECT_GT(filled, 70);
    EXPECT_LT(filled, 130);
}

// The full-screen ad as the player meets it: a countdown, then the close button, which ends the ad.
TEST_F(SimulatedAdNetworkTest, ARewardedAdCountsDownThenOffersItsCloseButton) {
    network.SetBehaviour(Quick());
    network.SetUi(&screen.ui);
    Reports reports;
    auto ad = Load(AdFormat::Rewarded, reports);
    Run(0.6);
    ad->Show();
    Step();
    // The countdown shows whole seconds rounded up: 3 just after the start, and still 1 after 2.5
    // s, when a little under half a second is left.
    EXPECT_EQ(screen.driver.ReadText("AdCountdown"), "3");
    EXPECT_FALSE(screen.driver.Click("AdCloseButton"));
    Run(2.5);
    EXPECT_EQ(screen.driver.ReadText("AdCountdown"), "1");
    // About 3.1 s have now passed since the show, so the countdown is over and its text is empty.
    Run(0.6);
    EXPECT_EQ(screen.driver.ReadText("AdCountdown"), "");
    Run(5);
    // The player has not closed it: it waits.
    EXPECT_EQ(ad->GetState(), SimulatedAd::State::Showing);
    ASSERT_TRUE(screen.driver.Click("AdCloseButton"));
    // The click only starts the closing; these frames let the ad change state and its overlay
    // leave the screen.
    Step();
    Step();
    EXPECT_EQ(ad->GetState(), SimulatedAd::State::Closed);
    EXPECT_EQ(screen.ui.Find("AdOverlay"), nullptr);
    // The value is in millionths: 2500 micros are 0.002500 dollars, the figure in the impression.
    // The reward must come before the close.
    EXPECT_EQ(reports.seen,
              (std::vector<std::string>{"loaded", "paid 2500 USD",
                                        "impression {\"network\":\"admob\",\"revenueUSD\":\"0.002500\"}",
                                        "rewarded", "closed"}));
}

TEST_F(SimulatedAdNetworkTest, AShowThatFailsReportsItAndShowsNothing) {
    AdNetworkBehaviour behaviour = Quick();
    // Only the show fails. The load still succeeds, and no payment, impression or close may follow
    // the failure.
    behaviour.showFailure = "Ad expired";
    network.SetBehaviour(behaviour);
    network.SetUi(&screen.ui);
    Reports reports;
    auto ad = Load(AdFormat::Interstitial, reports);
    Run(0.6);
    ad->Show();
    Run(0.1);
    EXPECT_EQ(reports.seen, (std::vector<std::string>{"loaded", "failed to show: Ad expired"}));
    EXPECT_EQ(screen.ui.Find("AdOverlay"), nullptr);
}

TEST_F(SimulatedAdNetworkTest, ADestroyedAdSaysNothingMore) {
    network.SetBehaviour(Quick());
    Reports reports;
    auto ad = Load(AdFormat::Interstitial, reports);
    ad->Destroy();
    // Twice the latency, so an answer still on its way would have arrived by now.
    Run(1);
    EXPECT_TRUE(reports.seen.empty());
}

TEST(AdNetworkBehaviour, TheShippedAssetNamesBothNetworks) {
    engine::ScopedCapture log;
    const auto behaviours = AdNetworkBehaviour::Read(engine::Resources(engine::Resources::DefaultRoot()),
                                                     SimulatedAds::SettingsAsset);
    ASSERT_EQ(behaviours.size(), 2u);
    EXPECT_GT(behaviours.at(SimulatedAds::Admob).fillRate, 0);
    EXPECT_GT(behaviours.at(SimulatedAds::Yandex).fillRate, 0);
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 0u);
    // What it read, written back, reads the same.
    for (const auto& [name, behaviour] : behaviours)
        EXPECT_EQ(AdNetworkBehaviour::FromJson(behaviour.ToJson()).ToJson(), behaviour.ToJson()) << name;
}

TEST(AdNetworkBehaviour, AnUnusableAssetIsLoggedWithItsFileAndGivesNothing) {
    // Each asset text is paired with a part of the error it must cause. A single bad value is
    // enough to make the whole result empty.
    const std::pair<const char*, const char*> cases[] = {
        {"[]", "an object of networks"},
        {R"({"admob":{"fill_rate":2}})", "\"admob\": \"fill_rate\" must lie between 0 and 1"},
        {R"({"admob":{"latency":-1}})", "\"latency\" must be a number of 0 or more"},
        {R"({"admob":{"currency":7}})", "\"admob\""},
        {R"({"admob":{"a":{"b":{"c":{"d":{}}}}}})", "AdNetworks.json"},
        {"{", "AdNetworks.json"},
    };
    for (const auto& [text, message] : cases) {
        test::TempFolder folder;
        // The stream is a temporary, so the file is written out and closed at the end of this
        // statement, before it is read.
        std::ofstream(folder.Path() / "AdNetworks.json") << text;
        // A fresh capture for each case, so that an earlier case's error cannot satisfy this one.
        engine::ScopedCapture log;
        EXPECT_TRUE(AdNetworkBehaviour::Read(engine::Resources(folder.Path()), "AdNetworks.json").empty())
            << text;
        EXPECT_TRUE(log->Contains(engine::LogLevel::Error, message)) << text;
        EXPECT_TRUE(log->Contains(engine::LogLevel::Error, (folder.Path() / "AdNetworks.json").string()))
            << text;
    }
}

}  // namespace
}  // namespace bw::platform
