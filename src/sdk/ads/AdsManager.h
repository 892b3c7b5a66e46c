#pragma once

#include <atomic>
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
    using Queue = std::vector<AdNetwork>;

    // SetValues with the queues of the SDK's settings. `device` holds the device's ad networks (none: the
    // ads never load); `time` is the game's.
    AdsManager(IKorvenit& sdk, platform::SimulatedAds* device, const engine::Time& time,
               const AdsManagerSettings& settings);

    // Sets the ads up anew: each kind of ad tries the networks of its queue in order, a missing queue
    // being the SDK's settings' one for the kind. The networks of an earlier set-up end first (waiting
    // for their device's reports), so none reports into a wrapper that has gone, and an ad they are
    // showing calls nothing back. Kept: the time of the last show, the second network's stop for the run,
    // and interstitials once disabled.
    void SetValues(const AdsManagerSettings& values, const std::optional<Queue>& interstitialQueue = {},
                   const std::optional<Queue>& rewardedQueue = {},
                   const std::optional<Queue>& bannerQueue = {});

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

    void DisableInterstitialAds();
    NetworksFactory& Networks() { return *factory; }
    const AdsManagerSettings& Settings() const { return settings; }

    // Whether strictly more than the minimal delay of game time has passed since the last interstitial
    // or rewarded show (true before the first).
    bool CheckInterstitialDelay() const;
    // Stamps an interstitial or rewarded show now: the next interstitial waits the minimal delay.
    void SetInterstitialShownTime();

private:
    IKorvenit& sdk;
    platform::SimulatedAds* device;
    const engine::Time& time;
    AdsManagerSettings settings;
    Event<> rewardedLoaded;
    // Game time of the last interstitial or rewarded show; none before the first.
    std::optional<double> lastTimeInterstitialShown;
    bool interstitialsDisabled = false;
    // Set from the networks' threads once the first network has loaded anything; kept for the run.
    std::atomic<bool> yandexDisabled{false};
    std::unique_ptr<KorvenitInterstitialWrapper> interstitial;
    std::unique_ptr<KorvenitRewardedWrapper> rewarded;
    std::unique_ptr<KorvenitBannerWrapper> banner;
    // Last, so it ends first: its networks stop the device's reports, which call into the wrappers.
    std::unique_ptr<NetworksFactory> factory;
};

}  // namespace bw
