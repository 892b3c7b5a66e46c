/*
 * Builds the ad wrappers over a fresh set of networks and forwards the game's calls to them.
 * SetValues does the whole set-up, and the constructor runs through it, so the rewarded and banner
 * wrappers exist from then on and are used unchecked. The interstitial wrapper may be null, which
 * stands for disabled interstitials, so its users test it first. Shows of both full-screen kinds
 * write one time stamp, which only the interstitial readiness check reads.
 */
#include "sdk/ads/AdsManager.h"

#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "sdk/SettingsSDK.h"

namespace bw {
namespace {

// A given queue wins even when it is empty, which leaves that kind of ad without networks; only a
// missing one falls back to the settings.
std::vector<AdNetwork> QueueOf(AdTypes type, const std::optional<AdsManager::Queue>& given) {
    if (given) return *given;
    return SettingsSDK::GetAdsNetworksQueue(type).value_or(std::vector<AdNetwork>{});
}

}  // namespace

AdsManager::AdsManager(IKorvenit& sdk, platform::SimulatedAds* device, const engine::Time& time,
                       const AdsManagerSettings& initial)
    : sdk(sdk), device(device), time(time) {
    SetValues(initial);
}

void AdsManager::SetValues(const AdsManagerSettings& values, const std::optional<Queue>& interstitialQueue,
                           const std::optional<Queue>& rewardedQueue,
                           const std::optional<Queue>& bannerQueue) {
    settings = values;
    // The wrappers keep plain pointers into the factory's networks, so they are dropped right
    // after it and must not be called in between.
    factory.reset();
    interstitial.reset();
    rewarded.reset();
    banner.reset();
    factory = std::make_unique<NetworksFactory>(sdk, device, yandexDisabled);
    // The networks start with their interstitial side, so the wrapper is made even where interstitials
    // are disabled, and dropped at once.
    interstitial = std::make_unique<KorvenitInterstitialWrapper>(
        *factory, QueueOf(AdTypes::Interstitial, interstitialQueue));
    if (interstitialsDisabled) {
        interstitial.reset();
    } else if (settings.loadInterstitialAtInit) {
        interstitial->Load();
    } else {
        engine::Log::Info("!!! Skip loading interstitials");
    }
    // The event belongs to the manager, not to the wrapper, so its listeners stay subscribed when
    // the ads are set up again.
    rewarded = std::make_unique<KorvenitRewardedWrapper>(*factory, QueueOf(AdTypes::Rewarded, rewardedQueue),
                                                         time, [this] { rewardedLoaded.Raise(); });
    if (settings.loadRewardedAtInit) {
        rewarded->Load();
    } else {
        engine::Log::Info("!!! Skip loading rewarded");
    }
    banner = std::make_unique<KorvenitBannerWrapper>(*factory, QueueOf(AdTypes::Banner, bannerQueue));
}

void AdsManager::DisableInterstitialAds() {
    interstitialsDisabled = true;
    interstitial.reset();
}

void AdsManager::OnUpdate() {
    rewarded->OnUpdate();
}

bool AdsManager::CheckInterstitialDelay() const {
    // With a delay of 30 and a show at 100, the check is still false at 130 (100 < 100) and true
    // just after.
    return !lastTimeInterstitialShown ||
           *lastTimeInterstitialShown < time.Now() - settings.interstitialMinimalDelay;
}

void AdsManager::SetInterstitialShownTime() {
    lastTimeInterstitialShown = time.Now();
}

bool AdsManager::IsInterstitialLoaded() {
    return interstitial && CheckInterstitialDelay() && interstitial->IsLoaded();
}

bool AdsManager::IsRewardedLoaded() {
    return rewarded->IsLoaded();
}

bool AdsManager::IsRewardedShowing() {
    return rewarded->IsShowing();
}

void AdsManager::DisableAds() {
    DisableInterstitialAds();
    HideBanner();
}

void AdsManager::LoadInterstitial() {
    // Asks the wrapper and not IsInterstitialLoaded, which is also false during the delay: an ad
    // that is ready but must wait is not requested again.
    if (interstitial && !interstitial->IsLoaded()) interstitial->Load();
}

void AdsManager::ShowInterstitial(std::function<void()> onClose) {
    // When nothing may be shown, onClose is dropped without being called, so a caller must not
    // wait for it.
    if (!IsInterstitialLoaded()) return;
    interstitial->Show(std::move(onClose));
    SetInterstitialShownTime();
}

void AdsManager::LoadRewarded() {
    if (!rewarded->IsLoaded()) rewarded->Load();
}

void AdsManager::ShowRewarded(std::function<void()> onWatchCompleted, std::function<void()> onClose) {
    if (!rewarded->IsLoaded()) return;
    rewarded->Show(std::move(onWatchCompleted), std::move(onClose));
    SetInterstitialShownTime();
}

void AdsManager::ShowBanner(bool positionAtBottom) {
    banner->Show(positionAtBottom);
}

void AdsManager::HideBanner() {
    banner->Hide();
}

float AdsManager::GetBannerHeightInPixels() {
    return banner->GetBannerHeightInPixels();
}

}  // namespace bw
