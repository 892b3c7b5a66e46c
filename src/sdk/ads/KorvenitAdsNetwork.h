#pragma once

#include "engine/objects/Handle.h"
#include "sdk/ads/NetworkSingleton.h"

namespace bw {

class IKorvenit;
class KorvenitAds;

// The interstitials of the maker's native SDK, over its bridge. It is enabled from the start and finds
// the bridge when asked to load, but the native SDK serves no ads, so it never has one ready; no queue of
// the SDK's settings holds it.
class KorvenitAdsNetwork final : public NetworkSingleton, public INetworkInterstitial {
public:
    KorvenitAdsNetwork(DummyNetwork& dummy, IKorvenit& sdk);

    void OnInitInterstitial() override {}
    void OnBeginLoadInterstitial() override;
    bool IsInterstitialReady() override { return false; }
    void ShowInterstitial(std::function<void()>) override {}
    bool IsInterstitialEnabled() override { return true; }

    // The bridge on the SDK object, once a load has looked for it; none before or without one.
    KorvenitAds* Bridge() const { return bridge.Get(); }

private:
    IKorvenit& sdk;
    engine::Handle<KorvenitAds> bridge;
};

}  // namespace bw
