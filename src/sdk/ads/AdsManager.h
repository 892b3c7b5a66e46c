#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "foundation/Event.h"
#include "sdk/Networks.h"
#include "sdk/ads/IAdsManager.h"
#include "sdk/ads/KorvenitBannerWrapper.h"
#include "sdk/ads/KorvenitInterstitialWrapper.h"
#include "sdk/ads/KorvenitRewardedWrapper.h"
#include "sdk/ads/NetworksFactory.h"

namespace bw::engine {
class Time;
}

namespace bw {

class IKorvenit;

// The SDK's ads behind the facade: the interstitial, rewarded and banner wrappers over the networks, and
// the minimal delay between an interstitial or rewarded show and the next interstitial, counted strictly
// in game time (scaled). The first interstitial of a run has no delay. Main thread only.
class AdsManager : public IAdsManager {
public:
    // Each kind of ad tries the networks of its queue in the SDK's settings. `device` holds the device's ad
    // networks (none: the ads never load); `time` is the game's.
    AdsManager(IKorvenit& sdk, platform::SimulatedAds* device, const engine::Time& time,
               const AdsManagerSettings& settings);

    void OnUpdate() override;
    Event<>& OnRewardedLoaded() override { return rewardedLoaded; }
    bool IsInterstitialLoaded() override;
    bool IsRewardedLoaded() override;
    bool IsRewardedShowing() override;
    void DisableAds() override;
    void LoadInterstitial() override;
    void ShowInterstitial(std::function<void()> onClose) override;
    void LoadRewarded() override;
    void ShowRewarded(std::function<void()> onWatchCompleted, std::function<void()> onClose) override;
    void ShowBanner(bool positionAtBottom) override;
    void HideBanner() override;
    float GetBannerHeightInPixels() override;

    void DisableInterstitialAds() { interstitial.reset(); }
    NetworksFactory& Networks() { return factory; }

private:
    bool InterstitialDelayPassed() const;

    const engine::Time& time;
    AdsManagerSettings settings;
    Event<> rewardedLoaded;
    // Game time of the last interstitial or rewarded show; none before the first.
    std::optional<double> lastTimeInterstitialShown;
    std::unique_ptr<KorvenitInterstitialWrapper> interstitial;
    std::unique_ptr<KorvenitRewardedWrapper> rewarded;
    std::unique_ptr<KorvenitBannerWrapper> banner;
    // Last, so it ends first: its networks stop the device's reports, which call into the wrappers.
    NetworksFactory factory;
};

}  // namespace bw
