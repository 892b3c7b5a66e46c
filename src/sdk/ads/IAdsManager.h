#pragma once

#include <functional>
#include <memory>

#include "foundation/Event.h"

namespace bw {

// What the SDK start-up hands the ads manager when the ads start.
struct AdsManagerSettings {
    float interstitialMinimalDelay = 30;
    int nativeMinimalShowRate = 20;
    bool loadInterstitialAtInit = true;
    bool loadRewardedAtInit = true;
};

// The ads manager as the SDK facade reaches it once the ads have started.
class IAdsManager {
public:
    virtual ~IAdsManager() = default;

    // Called by the SDK object first in each frame.
    virtual void OnUpdate() = 0;
    virtual Event<>& OnRewardedLoaded() = 0;
    virtual bool IsInterstitialLoaded() = 0;
    virtual bool IsRewardedLoaded() = 0;
    virtual bool IsRewardedShowing() = 0;
    // Drops the interstitials for the rest of the run and hides the banner.
    virtual void DisableAds() = 0;
    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial(std::function<void()> onClose) = 0;
    virtual void LoadRewarded() = 0;
    virtual void ShowRewarded(std::function<void()> onWatchCompleted, std::function<void()> onClose) = 0;
    virtual void ShowBanner(bool positionAtBottom) = 0;
    virtual void HideBanner() = 0;
    virtual float GetBannerHeightInPixels() = 0;
};

}  // namespace bw
