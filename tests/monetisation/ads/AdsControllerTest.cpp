#include "monetisation/ads/AdsController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "data/DataTypes.h"
#include "data/economy/PurchasesSlot.h"
#include "engine/di/Container.h"
#include "engine/text/CompositeFormat.h"
#include "monetisation/ads/AdsContext.h"
#include "monetisation/purchases/Purchaser.h"
#include "platform/store/ProductCatalog.h"
#include "sdk/ads/AdmobNetwork.h"
#include "sdk/ads/AdsFixture.h"

namespace bw {
namespace {

const std::string Crystals = "com.qz.idle.brightwardlane.crystals_small";

// The ads service over the SDK's own ads manager and the simulated networks, on the manual clock. Every
// event of the service is written down with its arguments.
class AdsControllerTest : public test::AdsFixture {
protected:
    AdsControllerTest() {
        platform::CatalogProduct product;
        product.id = Crystals;
        catalog.products.push_back(product);
    }
    ~AdsControllerTest() override {
        ads.reset();
        purchaser.reset();
    }

    void Make() {
        purchaser = std::make_unique<Purchaser>(*purchases, &catalog, nullptr);
        ads = std::make_unique<AdsController>(*used, slot, *purchaser, frames.loop.GetTime(), *plugin);
        subscriptions.push_back(ads->OnInterstitialWillShow().Subscribe(
            [this](const std::string& p) { events.push_back("interstitial will show " + p); }));
        subscriptions.push_back(ads->OnInterstitialShowed().Subscribe(
            [this](const std::string& p) { events.push_back("interstitial showed " + p); }));
        subscriptions.push_back(ads->OnRewardedVideoWillShow().Subscribe(
            [this](const std::string& p) { events.push_back("rewarded will show " + p); }));
        subscriptions.push_back(ads->OnRewardedVideoShowed().Subscribe([this](const std::string& p, bool ok) {
            events.push_back("rewarded showed " + p + (ok ? " true" : " false"));
        }));
    }
    bool Contains(const std::string& line) { return log->Contains(engine::LogLevel::Information, line); }
    double Unscaled() const { return frames.loop.GetTime().UnscaledNow(); }
    void RunUntilUnscaled(double at) {
        while (Unscaled() < at) Step();
    }
    // Asks for an interstitial; how often its clearing ran once the ad, if any, has closed.
    int Interstitial() {
        int cleared = 0;
        ads->ShowInterstitial([&cleared] { ++cleared; });
        RunUntil([&] { return cleared > 0; }, 10);
        return cleared;
    }

    AdsInfo info;
    // The settings the service is made with.
    AdsInfo* used = &info;
    AdsSlot slot;
    std::unique_ptr<PurchasesSlot> purchases = std::make_unique<PurchasesSlot>();
    platform::ProductCatalog catalog;
    std::unique_ptr<Purchaser> purchaser;
    std::unique_ptr<AdsController> ads;
    std::vector<std::string> events;
    std::vector<engine::Subscription> subscriptions;
};

// The cooldown runs from the start of the run and from each interstitial's close, to the frame; the remote
// value replaces it for the rest of the run; lifting a temporal blocker starts it over.
TEST_F(AdsControllerTest, TheInterstitialCooldownCountsUnscaledTimeFromTheStartAndFromEachClose) {
    ASSERT_TRUE(Start());
    Make();
    frames.loop.GetTime().SetTimeScale(0);
    EXPECT_EQ(Interstitial(), 1);
    EXPECT_TRUE(events.empty());
    double left = 0;
    ASSERT_TRUE(ads->IsInterstitialTimeOut(left));
    EXPECT_TRUE(Contains(engine::CompositeFormat::FormatInvariant(
        "AdsController: Interstitial Ads is skipped due to cooldown, rest={0:F1}s/45.0s", left)));

    RunUntilUnscaled(100);
    ASSERT_TRUE(RunUntil([&] { return ads->IsInterstitialVideoAvailable(); }, 5));
    auto context = ads->RetainContext("Gift");
    EXPECT_EQ(Interstitial(), 1);
    EXPECT_EQ(events, (std::vector<std::string>{"interstitial will show Gift", "interstitial showed Gift"}));
    EXPECT_TRUE(Contains("AdsController: Interstitial is going to show at 'Gift'"));
    EXPECT_TRUE(Contains("AdsController: Interstitial ready : True"));
    const double closedAt = Unscaled();
    RunUntilUnscaled(closedAt + 45 - Tick);
    EXPECT_TRUE(ads->IsInterstitialTimeOut(left));
    EXPECT_DOUBLE_EQ(left, Tick);
    Step();
    EXPECT_FALSE(ads->IsInterstitialTimeOut(left)) << "at the cooldown's end exactly it is over";

    info.SetInterstitialCooldown(90);
    EXPECT_TRUE(ads->IsInterstitialTimeOut(left));
    EXPECT_DOUBLE_EQ(left, 45);

    ads->BlockInterstitialTemporal("tutorial");
    RunUntilUnscaled(closedAt + 100);
    EXPECT_EQ(Interstitial(), 1);
    EXPECT_TRUE(Contains("AdsController: Interstitial Ads is bypassed"));
    ads->UnblockInterstitialTemporal("tutorial");
    EXPECT_TRUE(ads->IsInterstitialTimeOut(left));
    EXPECT_DOUBLE_EQ(left, 90);
    EXPECT_EQ(events.size(), 2u) << "nothing more was shown";
}

// Any purchase switches interstitials off: one saved before the start, and one made while the run goes
// on, found when the next interstitial is asked for. A bypass switched on otherwise is never taken back.
TEST_F(AdsControllerTest, AnyPurchaseBypassesInterstitials) {
    ASSERT_TRUE(Start());
    purchases->ConsumableOwn(Crystals);
    Make();
    EXPECT_TRUE(ads->InterstitialBypass().Value());

    ads.reset();
    purchaser.reset();
    purchases = std::make_unique<PurchasesSlot>();
    slot.BypassInterstitial.SetValue(true);
    Make();
    EXPECT_TRUE(ads->InterstitialBypass().Value()) << "the remove-ads bonus's bypass stays";
    slot.BypassInterstitial.SetValue(false);
    purchases->ConsumableOwn(Crystals);
    RunUntilUnscaled(60);
    EXPECT_EQ(Interstitial(), 1);
    EXPECT_TRUE(ads->InterstitialBypass().Value());
    EXPECT_TRUE(Contains("AdsController: Interstitial Ads is bypassed"));
    EXPECT_TRUE(events.empty());
}

struct RewardCase {
    const char* name;
    double rewardDelay;
    bool success;
};

class AdsControllerRewarded : public AdsControllerTest, public testing::WithParamInterface<RewardCase> {};

// A network may report the reward after the close: within a second of unscaled time it still counts.
TEST_P(AdsControllerRewarded, ARewardReportedAfterTheCloseCountsForOneSecond) {
    Options options;
    options.admob.rewardDelay = GetParam().rewardDelay;
    ASSERT_TRUE(Start(options));
    Make();
    ASSERT_TRUE(RunUntil([&] { return ads->IsRewardedVideoAvailable(); }, 5));
    auto shop = ads->RetainContext("Shop");
    std::vector<std::string> outcomes;
    ads->ShowRewardedVideo([&] { outcomes.push_back("success"); }, [&] { outcomes.push_back("fail"); });
    ASSERT_TRUE(RunUntil([&] { return !outcomes.empty(); }, 10));
    Run(2);
    EXPECT_EQ(outcomes, std::vector<std::string>{GetParam().success ? "success" : "fail"});
    EXPECT_EQ(events, (std::vector<std::string>{
                          "rewarded will show Shop",
                          std::string("rewarded showed Shop ") + (GetParam().success ? "true" : "false")}));
    EXPECT_TRUE(Contains("AdsController: Rewarded is going to show at 'Shop'"));
}

INSTANTIATE_TEST_SUITE_P(Delays, AdsControllerRewarded,
                         testing::Values(RewardCase{"AtTheClose", 0, true}, RewardCase{"Late", 0.4, true},
                                         RewardCase{"TooLate", 1.5, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Where a rewarded video restarts the cooldown, one that was shown does so whatever its outcome; one that
// could not be shown does not.
TEST_F(AdsControllerTest, AShownRewardedVideoRestartsTheCooldownWhereConfigured) {
    DataTypes::Register(engine::TypeRegistry::Shared());
    std::filesystem::create_directories(content.Path() / "Game" / "Data" / "Ads");
    std::ofstream(content.Path() / "Game" / "Data" / "Ads" / "AdsInfo.json")
        << R"({"$type": "Game.Data.Ads.AdsInfo", "interstitialCooldown": 45,
               "rewardedVideoResetsInterstitialCooldown": true})";
    auto resetting = assets.Load<AdsInfo>("Game/Data/Ads/AdsInfo");
    ASSERT_TRUE(resetting);
    used = resetting.get();
    Options options;
    options.admob.fillRate = 0;
    options.yandex.fillRate = 0;
    ASSERT_TRUE(Start(options));
    Make();
    RunUntilUnscaled(60);
    bool failed = false;
    ads->ShowRewardedVideo([] {}, [&] { failed = true; });
    EXPECT_TRUE(failed);
    double left = 0;
    EXPECT_FALSE(ads->IsInterstitialTimeOut(left)) << "a video that was not shown restarts nothing";

    platform::AdNetworkBehaviour late = test::QuickNetwork();
    late.rewardDelay = 1.5;
    device->Network(platform::SimulatedAds::Admob).SetBehaviour(late);
    ASSERT_TRUE(RunUntil([&] { return ads->IsRewardedVideoAvailable(); }, 40));
    failed = false;
    ads->ShowRewardedVideo([] {}, [&] { failed = true; });
    ASSERT_TRUE(RunUntil([&] { return failed; }, 10));
    EXPECT_TRUE(ads->IsInterstitialTimeOut(left));
    EXPECT_DOUBLE_EQ(left, 45);
}

// Without a loaded video the show fails at once and without events; under the bypass it succeeds at once,
// silently.
TEST_F(AdsControllerTest, RewardedVideosFailAtOnceWithoutAVideoAndSucceedAtOnceUnderTheBypass) {
    ASSERT_TRUE(Start());
    Make();
    std::vector<std::string> outcomes;
    auto success = [&] { outcomes.push_back("success"); };
    auto fail = [&] { outcomes.push_back("fail"); };
    if (!ads->IsRewardedVideoAvailable()) {
        ads->ShowRewardedVideo(success, fail);
        EXPECT_EQ(outcomes, std::vector<std::string>{"fail"});
    }
    outcomes.clear();
    ads->RewardedVideoBypass().SetValue(true);
    ads->ShowRewardedVideo(success, fail);
    EXPECT_EQ(outcomes, std::vector<std::string>{"success"});
    EXPECT_TRUE(events.empty());
}

// Contexts are released top first; one released out of order is an error that changes nothing.
// Every paid impression of the first ad network is relayed with its four parts, the micros as 64 bits.
TEST_F(AdsControllerTest, APaidImpressionOfTheFirstNetworkIsRelayed) {
    ASSERT_TRUE(Start());
    Make();
    std::vector<std::string> relayed;
    auto listener = ads->OnAdmobPaid().Subscribe([&](const std::string& type, const platform::AdValue& value,
                                                     const std::string& adapter, const std::string& unit) {
        relayed.push_back(type + " " + std::to_string(value.micros) + " " + value.currency + " " +
                          value.PrecisionName() + " " + adapter + " " + unit);
    });
    // Set field by field: GCC 12 takes the nested string of a braced temporary for uninitialized at -O3.
    AdmobPaidEvent paid;
    paid.adType = "af_interstitial";
    paid.value.micros = 4'294'967'301;
    paid.value.currency = "EUR";
    paid.value.precision = 1;
    paid.network = "admob";
    paid.adUnitId = "unit-3";
    AdmobNetwork::OnPaidEvent().Raise(paid);
    EXPECT_EQ(relayed, std::vector<std::string>{"af_interstitial 4294967301 EUR Estimated admob unit-3"});
}

TEST_F(AdsControllerTest, ContextsFormAStackReleasedTopFirst) {
    ASSERT_TRUE(Start());
    Make();
    EXPECT_EQ(ads->CurrentContextName(), "Unknown");
    auto shop = ads->RetainContext("Shop");
    auto rv = ads->RetainContext("RV");
    EXPECT_TRUE(Contains("AdsController: Context is changed to 'RV/Shop'"));
    EXPECT_EQ(ads->CurrentContextName(), "RV");
    shop->Dispose();
    EXPECT_TRUE(
        log->Contains(engine::LogLevel::Error, "AdsController: Top context is 'RV' while removing 'Shop'"));
    EXPECT_EQ(ads->CurrentContextName(), "RV");
    rv->Dispose();
    EXPECT_EQ(ads->CurrentContextName(), "Shop");
    shop.reset();
    EXPECT_EQ(ads->CurrentContextName(), "Shop") << "a context disposed once is not released again";
    auto blank = ads->RetainContext("  ");
    EXPECT_EQ(ads->CurrentContextName(), "Unknown");
}

// A screen's placement lasts one frame beyond the screen, so that the ad its closing asks for reports it.
TEST_F(AdsControllerTest, AScenePlacementIsReleasedAFrameAfterItsObject) {
    ASSERT_TRUE(Start());
    Make();
    engine::ContainerBuilder builder;
    builder.RegisterInstance(*ads);
    auto scope = builder.Build("screen");
    engine::SceneObject& screen = world.BeginConstruction("Shop", nullptr);
    auto& placement = screen.AddComponent<AdsContext>();
    placement.name = "Shop";
    placement.Inject(*scope);
    world.FinishConstruction(screen);
    Step();
    EXPECT_EQ(ads->CurrentContextName(), "Shop");
    world.Destroy(screen);
    Step();
    EXPECT_EQ(ads->CurrentContextName(), "Shop");
    Step();
    EXPECT_EQ(ads->CurrentContextName(), "Unknown");
}

// Three rewards within 24 hours use up a limit of 3; a day after the first the count starts over.
TEST_F(AdsControllerTest, LimitedRewardsCountOverADayFromTheFirst) {
    ASSERT_TRUE(Start());
    Make();
    const engine::DateTime first = engine::DateTime::UnixEpoch() + engine::TimeSpan::FromDays(20000);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(
            ads->TryAvailableLimitedReward("loan_offer_cap", 3, first + engine::TimeSpan::FromHours(i)));
        ads->UpdateLimitedRewarded("loan_offer_cap", first + engine::TimeSpan::FromHours(i));
    }
    EXPECT_FALSE(
        ads->TryAvailableLimitedReward("loan_offer_cap", 3, first + engine::TimeSpan::FromHours(23.9)));
    ads.reset();
    Make();
    EXPECT_FALSE(
        ads->TryAvailableLimitedReward("loan_offer_cap", 3, first + engine::TimeSpan::FromHours(23.9)));
    EXPECT_TRUE(ads->TryAvailableLimitedReward("loan_offer_cap", 3, first + engine::TimeSpan::FromHours(24)));
    EXPECT_FALSE(slot.LimitedRewarded.contains("loan_offer_cap"));
}

}  // namespace
}  // namespace bw
