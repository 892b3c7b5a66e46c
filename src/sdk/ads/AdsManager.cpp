#include "sdk/ads/AdsManager.h"

#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "sdk/SettingsSDK.h"

namespace bw {
namespace {

std::vector<AdNetwork> QueueOf(AdTypes type) {
    return SettingsSDK::GetAdsNetworksQueue(type).value_or(std::vector<AdNetwork>{});
}

}  // namespace

AdsManager::AdsManager(IKorvenit& sdk, platform::SimulatedAds* device, const engine::Time& time,
                       const AdsManagerSettings& settings)
    : time(time), settings(settings), factory(sdk, device) {
    interstitial = std::make_unique<KorvenitInterstitialWrapper>(factory, QueueOf(AdTypes::Interstitial));
    if (settings.loadInterstitialAtInit) {
        interstitial->Load();
    } else {
        engine::Log::Info("!!! Skip loading interstitials");
    }
    rewarded = std::make_unique<KorvenitRewardedWrapper>(factory, QueueOf(AdTypes::Rewarded), time,
                                                         [this] { rewardedLoaded.Raise(); });
    if (settings.loadRewardedAtInit) {
        rewarded->Load();
    } else {
        engine::Log::Info("!!! Skip loading rewarded");
    }
    banner = std::make_unique<KorvenitBannerWrapper>(factory, QueueOf(AdTypes::Banner));
}

void AdsManager::OnUpdate() {
    rewarded->OnUpdate();
}

// Strictly more than the minimal delay of game time must have passed since the last show.
bool AdsManager::InterstitialDelayPassed() const {
    return !lastTimeInterstitialShown ||
           *lastTimeInterstitialShown < time.Now() - settings.interstitialMinimalDelay;
}

bool AdsManager::IsInterstitialLoaded() {
    return interstitial && InterstitialDelayPassed() && interstitial->IsLoaded();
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
    if (interstitial && !interstitial->IsLoaded()) interstitial->Load();
}

void AdsManager::ShowInterstitial(std::function<void()> onClose) {
    if (!IsInterstitialLoaded()) return;
    interstitial->Show(std::move(onClose));
    lastTimeInterstitialShown = time.Now();
}

void AdsManager::LoadRewarded() {
    if (!rewarded->IsLoaded()) rewarded->Load();
}

void AdsManager::ShowRewarded(std::function<void()> onWatchCompleted, std::function<void()> onClose) {
    if (!rewarded->IsLoaded()) return;
    rewarded->Show(std::move(onWatchCompleted), std::move(onClose));
    lastTimeInterstitialShown = time.Now();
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
