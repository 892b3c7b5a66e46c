#pragma once

#include <functional>

namespace bw::engine {
class SceneObject;
}

namespace bw {

// The interstitial side of an ad network, as the interstitial wrapper drives it.
class INetworkInterstitial {
public:
    virtual ~INetworkInterstitial() = default;
    virtual void OnInitInterstitial() = 0;
    virtual void OnBeginLoadInterstitial() = 0;
    virtual bool IsInterstitialReady() = 0;
    // `onClose` reaches the main thread when the shown ad closes.
    virtual void ShowInterstitial(std::function<void()> onClose) = 0;
    virtual bool IsInterstitialEnabled() = 0;
};

// The rewarded side: `onComplete` (the reward) may come on any thread, `onClose` on any thread, `onLoaded`
// on the main thread.
class INetworkRewarded {
public:
    virtual ~INetworkRewarded() = default;
    virtual void OnInitRewarded(std::function<void()> onComplete, std::function<void()> onClose,
                                std::function<void()> onLoaded) = 0;
    virtual void OnBeginLoadRewarded() = 0;
    virtual bool IsRewardedReady() = 0;
    virtual void ShowRewarded() = 0;
    virtual bool IsRewardedEnabled() = 0;
};

class INetworkBanner {
public:
    virtual ~INetworkBanner() = default;
    virtual void OnInitBanner() = 0;
    virtual void OnHideBanner() = 0;
    virtual void OnLoadBanner(bool positionAtBottom) = 0;
    virtual float GetBannerHeightInPixels() = 0;
};

// The native-ad side: an ad drawn by the game into its own icon and label objects, which the network
// makes clickable. No network of this build serves native ads.
class INetworkNative {
public:
    virtual ~INetworkNative() = default;
    virtual void OnInitNative() = 0;
    virtual void LoadNative() = 0;
    virtual bool IsSupported() = 0;
    // Called every frame while native ads run.
    virtual void OnUpdateNative() = 0;
    virtual bool IsNativeLoaded() = 0;
    virtual void ShowNative(engine::SceneObject& icon, engine::SceneObject& label) = 0;
};

}  // namespace bw
