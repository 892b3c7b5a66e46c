/*
 * Adds buttons to the debug suite that drive the ads and trade controllers by hand. Both
 * controllers are resolved in the constructor, so they must be in the container by then.
 */
#include "monetisation/debug/AdsCheats.h"

#include <memory>

#include "core/trade/MoneyAds.h"
#include "core/trade/TradeController.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/text/TimeSpan.h"
#include "monetisation/ads/AdsController.h"
#include "sdk/debug/KorvenitGameplayTestSuite.h"

namespace bw {

AdsCheats::AdsCheats(engine::Container& container)
    : container(container),
      ads(container.Resolve<AdsController>()),
      trade(container.Resolve<TradeController>()) {}

void AdsCheats::Start() {
    auto* suite = KorvenitGameplayTestSuite::Instance();
    // Without a suite no button is added.
    if (!suite) return;
    suite->AddButton(Tab, "Show an interstitial", WhileAlive([this] { ShowInterstitial(); }));
    suite->AddButton(Tab, "Pay a video", WhileAlive([this] { PayVideo(); }));
    suite->AddButton(Tab, "Switch the video bypass", WhileAlive([this] {
                         ads.RewardedVideoBypass().SetValue(!ads.RewardedVideoBypass().Value());
                     }));
}

void AdsCheats::ShowInterstitial() {
    ads.ResetInterstitialCooldown(-ads.Info().InterstitialCooldown());
    auto context = ads.RetainContext(Tab);
    // The callback shares the context, which stays retained until the interstitial reports back
    // and is disposed then.
    ads.ShowInterstitial([context] { context->Dispose(); });
}

void AdsCheats::PayVideo() {
    MoneyAds price;
    price.context = Tab;
    // The price is built here by hand, so it has to be given the container before it is paid.
    price.Inject(container);
    trade.Pay(&price)->OnResult([](bool success) {
        engine::Log::Info(success ? "The video is paid" : "The video is not paid", "AdsCheats");
    });
}

}  // namespace bw
