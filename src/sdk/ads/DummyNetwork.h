/*
 * Implements every ad side with empty bodies and negative answers, so wrappers can hold it in a
 * queue like a real network and pass over it when they look for a ready ad.
 */
#pragma once

#include "sdk/ads/NetworkSingleton.h"

namespace bw {

// The network of every ad network this build has no object for: it never has an ad and does nothing.
class DummyNetwork : public NetworkSingleton,
                     public INetworkInterstitial,
                     public INetworkRewarded,
                     public INetworkBanner,
                     public INetworkNative {
public:
    // Passes no fallback to the base, where KorvenitAdsNetwork passes a DummyNetwork: this object
    // is itself that fallback.
    DummyNetwork() : NetworkSingleton(nullptr) {}

    void OnInitInterstitial() override {}
    void OnBeginLoadInterstitial() override {}
    bool IsInterstitialReady() override { return false; }
    void ShowInterstitial(std::function<void()>) override {}
    bool IsInterstitialEnabled() override { return false; }

    // The callbacks are discarded, so no reward, close or load is ever reported from here.
    void OnInitRewarded(std::function<void()>, std::function<void()>, std::function<void()>) override {}
    void OnBeginLoadRewarded() override {}
    bool IsRewardedReady() override { return false; }
    void ShowRewarded() override {}
    bool IsRewardedEnabled() override { return false; }

    void OnInitBanner() override {}
    void OnHideBanner() override {}
    void OnLoadBanner(bool) override {}
    float GetBannerHeightInPixels() override { return 0; }

    void OnInitNative() override {}
    void LoadNative() override {}
    // This answer alone makes the native wrapper skip the network when loading, updating and
    // showing.
    bool IsSupported() override { return false; }
    void OnUpdateNative() override {}
    bool IsNativeLoaded() override { return false; }
    void ShowNative(engine::SceneObject&, engine::SceneObject&) override {}
};

}  // namespace bw
