/*
 * Runs two ad slots, interstitial and rewarded, through the same cycle of load, show and reload.
 * OnInitInterstitial must come first, since it fills the ids of both slots and Load does nothing
 * without one. The device reports to a Slot, which queues the matching Loaded, Failed or Dismissed
 * call through `delayed`; these change the slot on the main thread. In a slot, `loader` is set
 * while a load runs and `ad` once it has succeeded.
 */
#include "sdk/ads/YandexNetwork.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include <nlohmann/json.hpp>

#include "engine/io/InputLimits.h"
#include "engine/log/Log.h"
#include "engine/text/NumberParser.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "sdk/IKorvenit.h"
#include "sdk/KorvenitIDChecker.h"
#include "sdk/KorvenitLocator.h"
#include "sdk/consent/UserPrivacy.h"

namespace bw {
namespace {

using platform::AdFormat;

// The size limit, 65536 bytes, given to the check that runs before the impression text is parsed.
constexpr size_t MaxImpressionBytes = 64u << 10;

}  // namespace

YandexNetwork::YandexNetwork(DummyNetwork& dummy, IKorvenit& sdk, platform::SimulatedAdNetwork* device,
                             std::atomic<bool>& disabled)
    : NetworkSingleton(&dummy), sdk(sdk), device(device), disabled(disabled), delayed(&sdk) {}

// The device holds plain pointers to the slots as listeners, and the slots are destroyed after
// this body. So the ads go first and the device's reports are waited for while the slots still
// exist.
YandexNetwork::~YandexNetwork() {
    for (Slot* slot : {&interstitial, &rewarded}) {
        Drop(slot->loader);
        Drop(slot->ad);
    }
    if (device) device->WaitForReports();
}

// Takes the slot's own pointer by reference so that it ends up empty: Load refuses to start while
// `loader` is set. An empty pointer is left alone.
void YandexNetwork::Drop(std::shared_ptr<platform::SimulatedAd>& ad) {
    if (!ad) return;
    ad->Destroy();
    ad.reset();
}

void YandexNetwork::OnInitInterstitial() {
    const auto& answers = KorvenitLocator::UserPrivacyData().Answers();
    engine::Log::Info("Try init YandexAds for country " + answers.Country);
    std::string country = answers.Country;
    std::transform(country.begin(), country.end(), country.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    // The comparison is in lower case, so "RU" matches "ru". For another country the ids stay
    // empty, which makes Load return at once and both IsEnabled methods answer false.
    if (country != Country || !device) return;
    const std::string personalized = answers.ShowPersonalized ? "true" : "false";
    device->SetPartnerSetting("yandex", "user_consent", personalized);
    interstitial.id = KorvenitIDChecker::GetTokenByType(TokenType::Yandex_Interstitial);
    rewarded.id = KorvenitIDChecker::GetTokenByType(TokenType::Yandex_Rewarded);
    // Each partner step has its own try, so a failed start neither skips the consent call nor
    // undoes the ids set above.
    try {
        device->InitPartner("mytarget");
        engine::Log::Info("myTarget initSdk OK");
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("Unable to initSdk myTarget SDK: ") + error.what());
    }
    try {
        device->SetPartnerConsent("mytarget", "user_consent", personalized);
        engine::Log::Info("myTarget setUserConsent OK");
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("Unable to setUserConsent myTarget SDK: ") + error.what());
    }
}

// `complete` is later called on the device's thread, the other two on the main thread.
void YandexNetwork::OnInitRewarded(std::function<void()> complete, std::function<void()> close,
                                   std::function<void()> loaded) {
    onComplete = std::move(complete);
    onClose = std::move(close);
    onRewardedLoaded = std::move(loaded);
}

const char* YandexNetwork::KindText(const Slot& slot) const {
    return slot.format == AdFormat::Interstitial ? "interstitial" : "rewarded";
}

void YandexNetwork::Load(Slot& slot) {
    // One load at a time for each slot: a second call while `loader` is set changes nothing. Past
    // this line an ad that is still held is destroyed, even one not yet shown.
    if (disabled || slot.id.empty() || slot.loader || !device) return;
    slot.showing = false;
    Drop(slot.ad);
    slot.loader = device->Load({slot.format, slot.id, false, true});
    slot.loader->SetListener(&slot);
    engine::Log::Info(std::string(TypeName) + " " + KindText(slot) + " ads begin to load...");
}

// `showing` matters because a shown ad stays in the slot until the next Load, and must not be
// offered twice.
bool YandexNetwork::Ready(const Slot& slot) const {
    return !disabled && !slot.showing && slot.ad && slot.ad->CanShow();
}

void YandexNetwork::ShowInterstitial(std::function<void()> close) {
    // Stored before the readiness test, but not called when no ad is ready: the callback runs from
    // Dismissed, so a caller should ask IsInterstitialReady first.
    onInterstitialClose = std::move(close);
    if (!Ready(interstitial)) return;
    interstitial.showing = true;
    interstitial.ad->Show();
}

void YandexNetwork::ShowRewarded() {
    if (!Ready(rewarded)) return;
    rewarded.showing = true;
    rewarded.ad->Show();
}

// Reports of the device's thread.

void YandexNetwork::Slot::OnAdLoaded() {
    owner.delayed.Later(0, [this] { owner.Loaded(*this); });
}

void YandexNetwork::Slot::OnAdFailedToLoad(const std::string& message) {
    owner.delayed.Later(0, [this, message] { owner.Failed(*this, message); });
}

void YandexNetwork::Slot::OnAdFailedToShow(const std::string&) {
    // A show that fails is treated like a closed ad, so the close callback still runs and the next
    // load begins.
    owner.delayed.Later(0, [this] { owner.Dismissed(*this); });
}

void YandexNetwork::Slot::OnAdClosed() {
    owner.delayed.Later(0, [this] { owner.Dismissed(*this); });
}

void YandexNetwork::Slot::OnAdRewarded() {
    // Called directly on the device's thread without waiting for the main loop, so the callback
    // must cope with that.
    if (owner.onComplete) owner.onComplete();
}

void YandexNetwork::Slot::OnAdImpression(const std::string& json) {
    const double revenue = RevenueOf(json);
    // Revenue must be above 0 and at most 1: 0.002 is reported, 0 and 1.5 are dropped. The negated
    // form also drops NaN, which fails both comparisons.
    if (!(revenue > 0 && revenue <= 1)) return;
    const std::string type = format == AdFormat::Interstitial ? "af_interstitial" : "af_rewarded";
    owner.delayed.Later(0, [this, type, revenue] {
        owner.sdk.CallOnImpressionDataUpdate({type, "yandex", revenue, "USD", type, ""});
    });
}

double YandexNetwork::RevenueOf(const std::string& impressionJson) {
    try {
        engine::InputLimits{MaxImpressionBytes, 8}.CheckJsonText(impressionJson, "the impression data");
        const auto json = nlohmann::json::parse(impressionJson);
        const auto& value = json.at("revenueUSD");
        // The value may be a number or text: 0.002 and "0.002" both give 0.002. A missing key
        // throws and gives 0, which OnAdImpression then drops.
        if (value.is_number()) return value.get<double>();
        return engine::NumberParser::ParseDouble(value.get<std::string>()).value_or(0);
    } catch (const std::exception&) {
        return 0;
    }
}

// The main thread's side.

void YandexNetwork::Loaded(Slot& slot) {
    // An empty loader means there is no running load left for this queued report to complete.
    if (!slot.loader) return;
    // The move also empties `loader`, which lets a later Load start. It comes before the callback,
    // so the callback already finds the ad in place.
    slot.ad = std::move(slot.loader);
    engine::Log::Info(std::string(TypeName) + " " + KindText(slot) + " loaded");
    if (slot.format == AdFormat::Rewarded && onRewardedLoaded) onRewardedLoaded();
}

void YandexNetwork::Failed(Slot& slot, const std::string& message) {
    // Without this the retry below would stop at Load's test for a running load.
    Drop(slot.loader);
    engine::Log::Info(std::string(TypeName) + " " + KindText(slot) + " failed to load: " + message);
    delayed.Later(RetrySeconds, [this, &slot] {
        // Another request may have brought an ad during the 30 seconds, and Load would destroy it.
        // If a load is still running, Load itself returns.
        if (!slot.ad) Load(slot);
    });
}

void YandexNetwork::Dismissed(Slot& slot) {
    // Loading comes before the callback, so the used ad is normally gone and its successor
    // requested when the game continues.
    Load(slot);
    const auto& close = slot.format == AdFormat::Interstitial ? onInterstitialClose : onClose;
    if (close) close();
}

}  // namespace bw
