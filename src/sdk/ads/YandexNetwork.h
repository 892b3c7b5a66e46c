#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "platform/ads/IAdListener.h"
#include "platform/ads/SimulatedAd.h"
#include "sdk/ads/NetworkSingleton.h"
#include "sdk/analytics/AnalyticsSupport.h"

namespace bw {

namespace platform {
class SimulatedAdNetwork;
}

class DummyNetwork;
class IKorvenit;

// The second ad network, interstitials and rewarded ads for players in its one country ("ru") only, and
// only until the first network has loaded an ad: from then on it neither loads nor offers its ads. A
// failed load is tried again after 30 s, a shown ad is followed by the next load. Reports come on the
// device's thread; all but the reward are moved to the main thread.
class YandexNetwork : public NetworkSingleton, public INetworkInterstitial, public INetworkRewarded {
public:
    static constexpr const char* TypeName = "YandexNetwork";
    static constexpr const char* Country = "ru";
    static constexpr float RetrySeconds = 30;

    YandexNetwork(DummyNetwork& dummy, IKorvenit& sdk, platform::SimulatedAdNetwork* device,
                  std::atomic<bool>& disabled);
    ~YandexNetwork() override;

    void OnInitInterstitial() override;
    void OnBeginLoadInterstitial() override { Load(interstitial); }
    bool IsInterstitialReady() override { return Ready(interstitial); }
    void ShowInterstitial(std::function<void()> onClose) override;
    bool IsInterstitialEnabled() override { return !interstitial.id.empty(); }

    void OnInitRewarded(std::function<void()> onComplete, std::function<void()> onClose,
                        std::function<void()> onLoaded) override;
    void OnBeginLoadRewarded() override { Load(rewarded); }
    bool IsRewardedReady() override { return Ready(rewarded); }
    void ShowRewarded() override;
    bool IsRewardedEnabled() override { return !rewarded.id.empty(); }

    bool IsDisabled() const { return disabled; }

    // The "revenueUSD" of the impression data as a number; 0 when it cannot be read.
    static double RevenueOf(const std::string& impressionJson);

private:
    struct Slot : platform::IAdListener {
        Slot(YandexNetwork& owner, platform::AdFormat format) : owner(owner), format(format) {}

        void OnAdLoaded() override;
        void OnAdFailedToLoad(const std::string& message) override;
        void OnAdFailedToShow(const std::string& message) override;
        void OnAdImpression(const std::string& json) override;
        void OnAdRewarded() override;
        void OnAdClosed() override;

        YandexNetwork& owner;
        platform::AdFormat format;
        std::string id;
        // The loader of a load that runs, and the loaded ad.
        std::shared_ptr<platform::SimulatedAd> loader;
        std::shared_ptr<platform::SimulatedAd> ad;
        std::atomic<bool> showing{false};
    };

    void Load(Slot& slot);
    void Loaded(Slot& slot);
    void Failed(Slot& slot, const std::string& message);
    void Dismissed(Slot& slot);
    bool Ready(const Slot& slot) const;
    const char* KindText(const Slot& slot) const;
    static void Drop(std::shared_ptr<platform::SimulatedAd>& ad);

    IKorvenit& sdk;
    platform::SimulatedAdNetwork* device;
    std::atomic<bool>& disabled;
    Slot interstitial{*this, platform::AdFormat::Interstitial};
    Slot rewarded{*this, platform::AdFormat::Rewarded};
    std::function<void()> onComplete;
    std::function<void()> onClose;
    std::function<void()> onRewardedLoaded;
    std::function<void()> onInterstitialClose;
    analytics::DelayedCalls delayed;
};

}  // namespace bw
