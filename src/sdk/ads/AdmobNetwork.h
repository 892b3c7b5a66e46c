#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "foundation/Event.h"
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

// A paid impression as the game's ads service hears it: the ad type text, the paid value (micros,
// currency code, precision), the adapter's short name and the ad unit id.
struct AdmobPaidEvent {
    std::string adType;
    platform::AdValue value;
    std::string network;
    std::string adUnitId;
};

// The first ad network: interstitials, rewarded ads and the banner, served through mediation adapters.
// Loads run in the background, a failed one is tried again after 30 s, and every shown ad is followed by
// the next load. Its first loaded ad turns the second network off for the run. The device's reports come
// on its thread and are moved to the main thread, but for the reward, which goes straight to the rewarded
// wrapper's queue.
class AdmobNetwork : public NetworkSingleton,
                     public INetworkInterstitial,
                     public INetworkRewarded,
                     public INetworkBanner {
public:
    static constexpr const char* TypeName = "AdmobNetwork";
    static constexpr float RetrySeconds = 30;
    static constexpr float RewardedReloadSeconds = 1;

    AdmobNetwork(DummyNetwork& dummy, IKorvenit& sdk, platform::SimulatedAdNetwork* device,
                 std::atomic<bool>& yandexDisabled);
    ~AdmobNetwork() override;

    void OnInitInterstitial() override;
    void OnBeginLoadInterstitial() override;
    bool IsInterstitialReady() override;
    void ShowInterstitial(std::function<void()> onClose) override;
    bool IsInterstitialEnabled() override { return interstitial.enabled; }

    void OnInitRewarded(std::function<void()> onComplete, std::function<void()> onClose,
                        std::function<void()> onLoaded) override;
    void OnBeginLoadRewarded() override;
    bool IsRewardedReady() override;
    void ShowRewarded() override;
    bool IsRewardedEnabled() override { return rewarded.enabled; }

    void OnInitBanner() override;
    void OnHideBanner() override;
    void OnLoadBanner(bool positionAtBottom) override;
    float GetBannerHeightInPixels() override;

    // Raised on the main thread after an accepted paid event of any AdMob network object of the process:
    // the game's ads service listens from its start, before the ads start, and through restarts of the
    // SDK's ads.
    static Event<const AdmobPaidEvent&>& OnPaidEvent();
    Event<>& OnBannerShown() { return bannerShown; }
    const std::string& LastInterstitialAdapterName() const { return lastInterstitialAdapter; }
    const std::string& LastRewardedAdapterName() const { return lastRewardedAdapter; }

    // The short name of a mediation adapter's class name.
    static std::string AdapterName(const std::string& adapterClassName);

private:
    // One kind of ad and the device's reports about its current ad.
    struct Slot : platform::IAdListener {
        Slot(AdmobNetwork& owner, platform::AdFormat format) : owner(owner), format(format) {}

        void OnAdLoaded() override;
        void OnAdFailedToLoad(const std::string& message) override;
        void OnAdFailedToShow(const std::string& message) override;
        void OnAdPaid(const platform::AdValue& value) override;
        void OnAdRewarded() override;
        void OnAdClosed() override;

        AdmobNetwork& owner;
        platform::AdFormat format;
        std::string id;
        bool enabled = false;
        std::shared_ptr<platform::SimulatedAd> ad;
        // The main thread has taken the news that the ad loaded (its adapter is known).
        bool loaded = false;
        std::atomic<bool> loading{false};
        std::atomic<bool> required{false};
    };

    void Load(Slot& slot);
    void Loaded(Slot& slot);
    void Closed(Slot& slot);
    void Paid(Slot& slot, const platform::AdValue& value);
    void BannerLoaded();
    void DestroyAd(Slot& slot);
    bool Ready(const Slot& slot) const;
    platform::SimulatedAd::Request RequestFor(const Slot& slot, bool atBottom) const;
    std::string RewardedAdapter();
    const char* KindText(const Slot& slot) const;

    IKorvenit& sdk;
    platform::SimulatedAdNetwork* device;
    std::atomic<bool>& yandexDisabled;
    std::atomic<bool> admobInited{false};
    Slot interstitial{*this, platform::AdFormat::Interstitial};
    Slot rewarded{*this, platform::AdFormat::Rewarded};
    Slot banner{*this, platform::AdFormat::Banner};
    bool showBanner = false;
    std::function<void()> onComplete;
    std::function<void()> onClose;
    std::function<void()> onRewardedLoaded;
    std::function<void()> onInterstitialClose;
    // The adapter of the rewarded ad being shown, which the device's thread reads in its reports.
    std::mutex adapterLock;
    std::string rewardedAdapter;
    std::string lastInterstitialAdapter = "admob";
    std::string lastRewardedAdapter = "admob";
    Event<> bannerShown;
    // Last: the device's reports, which may still queue calls, are stopped before it ends.
    analytics::DelayedCalls delayed;
};

}  // namespace bw
