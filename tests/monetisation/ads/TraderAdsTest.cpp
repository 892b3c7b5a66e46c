/*
 * Pays a video price through the trader and checks the answer and the placement the video played
 * under. Make builds the scope, takes the ads service from it and injects trader and price, so it
 * has to run before Pay. Pay returns a Result at once; the tests then run frames until its call
 * count rises, or read it directly where the answer comes within the call.
 */
#include "monetisation/ads/TraderAds.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/trade/MoneyAds.h"
#include "data/economy/PurchasesSlot.h"
#include "engine/di/Container.h"
#include "monetisation/ads/AdsController.h"
#include "monetisation/purchases/Purchaser.h"
#include "sdk/ads/AdsFixture.h"

namespace bw {
namespace {

// success stays empty until an answer comes, which tells a failed payment from one still pending.
struct Result final : ITradeResultHandler {
    std::optional<bool> success;
    int calls = 0;
    void SetResult(bool value) override {
        success = value;
        ++calls;
    }
};

// The trader of "Ads" injected from a scope that holds the ads service, over the SDK's ads manager and the
// simulated networks.
class TraderAdsTest : public test::AdsFixture {
protected:
    // The scope goes first, as its ads service is built on a reference to the purchaser.
    ~TraderAdsTest() override {
        scope.reset();
        purchaser.reset();
    }

    void Make(const Options& options = Options()) {
        ASSERT_TRUE(Start(options));
        purchaser = std::make_unique<Purchaser>(purchases, nullptr, nullptr);
        engine::ContainerBuilder builder;
        // Registered under both types, so a request for the bypass interface is answered by this
        // registration too.
        builder
            .Register<AdsController>([this](engine::Container&) {
                return std::make_shared<AdsController>(info, slot, *purchaser, frames.loop.GetTime(),
                                                       *plugin);
            })
            .As<AdsController, IRewardedVideoBypass>();
        scope = builder.Build("ads");
        ads = &scope->Resolve<AdsController>();
        trader.Inject(*scope);
        price.Inject(*scope);
        placements = ads->OnRewardedVideoWillShow().Subscribe(
            [this](const std::string& placement) { shownAt.push_back(placement); });
    }
    // The result is shared with the trader, as the answer may come many frames after this returns.
    std::shared_ptr<Result> Pay() {
        auto result = std::make_shared<Result>();
        trader.Pay(price, result);
        return result;
    }

    AdsInfo info;
    AdsSlot slot;
    PurchasesSlot purchases;
    std::unique_ptr<Purchaser> purchaser;
    std::unique_ptr<engine::Container> scope;
    AdsController* ads = nullptr;
    TraderAds trader;
    MoneyAds price;
    std::vector<std::string> shownAt;
    engine::Subscription placements;
};

TEST_F(TraderAdsTest, UnderTheBypassAVideoPriceIsPaidAtOnceWithoutAVideo) {
    Options options;
    // With no fill in either network there is no video, so the success below can only come from
    // the bypass.
    options.admob.fillRate = 0;
    options.yandex.fillRate = 0;
    Make(options);
    EXPECT_FALSE(trader.CanPay(price));
    EXPECT_EQ(price.Formatted(), "<style=Ads>MoneyAds</style>");
    ads->RewardedVideoBypass().SetValue(true);
    EXPECT_TRUE(trader.CanPay(price));
    EXPECT_EQ(price.Formatted(), "<style=AdsBypass>MoneyAds_AdsBypass</style>");
    // No frame runs between the payment and the check, so the answer has to come inside Pay.
    const auto result = Pay();
    EXPECT_EQ(result->success, true);
    EXPECT_TRUE(shownAt.empty());
}

// Without a video the price cannot be paid; a payment forced anyway fails a second of real time later,
// whatever the time scale, and leaves the placements as they were.
TEST_F(TraderAdsTest, WithoutAVideoAForcedPaymentFailsASecondLaterAndReleasesItsPlacement) {
    Options options;
    options.admob.fillRate = 0;
    options.yandex.fillRate = 0;
    Make(options);
    frames.loop.GetTime().SetTimeScale(0);
    price.context = "Bank";
    // Differs from the price's "Bank", so a placement left on top by the payment would show in the
    // checks below.
    auto screen = ads->RetainContext("Gift");
    EXPECT_FALSE(trader.CanPay(price));
    const double paidAt = Now();
    const auto result = Pay();
    EXPECT_EQ(ads->CurrentContextName(), "Gift");
    RunUntil([&] { return result->calls > 0; }, 3);
    EXPECT_EQ(result->success, false);
    EXPECT_GE(Now() - paidAt, TraderAds::FailureDelaySeconds);
    // The result is looked at between frames, hence the allowance of two ticks above the delay.
    EXPECT_LT(Now() - paidAt, TraderAds::FailureDelaySeconds + 2 * Tick);
    EXPECT_EQ(ads->CurrentContextName(), "Gift");
}

// The video plays under the price's placement, or, without one, under whatever is on top.
TEST_F(TraderAdsTest, AVideoPlaysUnderThePricesPlacementOrTheTopOne) {
    Make();
    for (const char* context : {"Bank", ""}) {
        // Waiting for CanPay in each round keeps Pay from running without a video, which would
        // fail as in the test above.
        ASSERT_TRUE(RunUntil([&] { return trader.CanPay(price); }, 5));
        price.context = context;
        const auto result = Pay();
        ASSERT_TRUE(RunUntil([&] { return result->calls > 0; }, 10));
        EXPECT_EQ(result->success, true);
    }
    EXPECT_EQ(shownAt, (std::vector<std::string>{"Bank", "Unknown"}));
    // "Bank" from the first round is not left on top.
    EXPECT_EQ(ads->CurrentContextName(), "Unknown");
}

}  // namespace
}  // namespace bw
