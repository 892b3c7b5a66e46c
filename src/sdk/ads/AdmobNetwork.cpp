/*
 * Runs interstitial, rewarded and banner ads over the device's ad network, one slot per format.
 * Ids are read first, then the device is initialized, and loads asked for before that ends are
 * started afterwards. The device reports to a slot on its own thread; the slot mostly just queues
 * work through `delayed`, and the main thread then updates the state and calls back. Full-screen
 * ads are loaded again after a failure or a close, while a banner is kept and only shown or
 * hidden.
 */
#include "sdk/ads/AdmobNetwork.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <exception>

#include "engine/log/Log.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "sdk/IKorvenit.h"
#include "sdk/KorvenitIDChecker.h"
#include "sdk/KorvenitLocator.h"
#include "sdk/ads/AdRevenueValidator.h"
#include "sdk/consent/UserPrivacy.h"

namespace bw {
namespace {

using platform::AdFormat;

// The unsigned char parameter matters: std::tolower is undefined for negative values, which a
// plain char above 127 can be.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The fallback id is looked up only when the main token is missing or blank.
std::string TokenOrFallback(TokenType main, TokenType fallback) {
    std::string id = KorvenitIDChecker::GetTokenByType(main);
    return id.empty() ? KorvenitIDChecker::GetTokenByType(fallback) : id;
}

const char* AdType(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            return "af_interstitial";
        case AdFormat::Rewarded:
            return "af_rewarded";
        case AdFormat::Banner:
            return "af_banner";
    }
    return "af_banner";
}

// The shortest text that reads back as the same number.
std::string Number(double value) {
    // The shortest form of a double needs at most 24 characters, so the conversion can't run out
    // of room. It writes no terminating zero, which is why the end pointer bounds the string.
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

// Asked anew for each request, so a changed privacy answer applies from the next ad on; the
// partner settings are written only at initialization.
bool Personalized() {
    return KorvenitLocator::UserPrivacyData().Answers().ShowPersonalized;
}

}  // namespace

AdmobNetwork::AdmobNetwork(DummyNetwork& dummy, IKorvenit& sdk, platform::SimulatedAdNetwork* device,
                           std::atomic<bool>& yandexDisabled)
    : NetworkSingleton(&dummy), sdk(sdk), device(device), yandexDisabled(yandexDisabled), delayed(&sdk) {}

AdmobNetwork::~AdmobNetwork() {
    // Each waits for a report that is running, so none reaches this object once it is going.
    for (Slot* slot : {&interstitial, &rewarded, &banner}) DestroyAd(*slot);
    // The report of the start, which holds no ad, is let through before the members end.
    if (device) device->WaitForReports();
}

// Matches parts of the lower-cased class name, and the first hit decides, so the order of the
// tests counts. "AppLovinMediationAdapter" contains "applov" and gives "applovin"; an empty or
// unknown name gives "admob".
std::string AdmobNetwork::AdapterName(const std::string& adapterClassName) {
    const std::string name = Lower(adapterClassName);
    auto has = [&](const char* part) { return name.find(part) != std::string::npos; };
    if (name.empty()) return "admob";
    if (has("adcolony")) return "adcolony";
    if (has("vungle")) return "vungle";
    if (has("engineads")) return "engineads";
    if (has("iron")) return "ironsource";
    if (has("face") || has("meta")) return "facebook";
    if (has("tapjoy")) return "tapjoy";
    if (has("applov")) return "applovin";
    if (has("pangl")) return "pangle";
    if (has("com.mbrg.adapter")) return "mintegral";
    return "admob";
}

// Prepares both full-screen slots, not just the interstitial, because the device is initialized
// once for the two. A slot without an id stays disabled and Load ignores it.
void AdmobNetwork::OnInitInterstitial() {
    interstitial.id = TokenOrFallback(TokenType::Admob_Interstitial_Main, TokenType::Admob_Interstitial);
    rewarded.id = TokenOrFallback(TokenType::Admob_Rewarded_Main, TokenType::Admob_Rewarded);
    interstitial.enabled = !interstitial.id.empty();
    rewarded.enabled = !rewarded.id.empty();
    if (!device) {
        engine::Log::Warning("AdmobNetwork: the device has no such ad network; it stays without ads");
        return;
    }
    // Consent and do-not-sell are opposites: with personalized ads allowed, consent is "true" and
    // do_not_sell "false". The settings are handed over before Initialize so that they are in
    // place when the adapters start.
    const bool personalized = Personalized();
    const std::string yes = personalized ? "true" : "false";
    const std::string no = personalized ? "false" : "true";
    device->SetPartnerSetting("ironsource", "consent", yes);
    device->SetPartnerSetting("ironsource", "do_not_sell", no);
    device->SetPartnerSetting("applovin", "user_consent", yes);
    device->SetPartnerSetting("applovin", "do_not_sell", no);
    device->SetPartnerSetting("engineads", "gdpr.consent", yes);
    device->SetPartnerSetting("engineads", "privacy.consent", yes);
    device->Initialize([this](const std::vector<platform::SimulatedAdNetwork::AdapterStatus>& adapters) {
        // The adapter list is captured by value, as the reference is only good during the report.
        delayed.Later(0, [this, adapters] {
            for (const auto& adapter : adapters) {
                engine::Log::Info("Inited adapter: " + adapter.name + " = " + adapter.state + " / " +
                                  adapter.description);
            }
            // Set before the `required` flags are read, while the begin-load methods set
            // `required` before reading this. Whichever side comes second starts the load, so a
            // request made during initialization isn't lost.
            admobInited = true;
            if (interstitial.required) Load(interstitial);
            if (rewarded.required) Load(rewarded);
        });
    });
}

void AdmobNetwork::OnBeginLoadInterstitial() {
    // The exchange lets only the first call through; later calls do nothing, since retries and
    // reloads after a close keep the slot filled.
    if (!interstitial.required.exchange(true) && admobInited) Load(interstitial);
}

void AdmobNetwork::OnBeginLoadRewarded() {
    if (!rewarded.required.exchange(true) && admobInited) Load(rewarded);
}

// Only stores the callbacks. `complete` is later called on the thread that reports the reward,
// while `close` and `loaded` are called from queued work.
void AdmobNetwork::OnInitRewarded(std::function<void()> complete, std::function<void()> close,
                                  std::function<void()> loaded) {
    onComplete = std::move(complete);
    onClose = std::move(close);
    onRewardedLoaded = std::move(loaded);
}

const char* AdmobNetwork::KindText(const Slot& slot) const {
    return slot.format == AdFormat::Interstitial ? "interstitial" : "rewarded";
}

platform::SimulatedAd::Request AdmobNetwork::RequestFor(const Slot& slot, bool atBottom) const {
    platform::SimulatedAd::Request request{slot.format, slot.id, !Personalized(), atBottom};
    if (request.nonPersonalized) {
        engine::Log::Info(slot.format == AdFormat::Interstitial ? "Request non-personalized interstitial"
                                                                : "Request non-personalized ads");
    }
    return request;
}

void AdmobNetwork::DestroyAd(Slot& slot) {
    if (!slot.ad) return;
    slot.ad->Destroy();
    slot.ad.reset();
}

// Replaces the slot's ad with a new request. It does nothing while a load is under way, so a retry
// and a reload that overlap produce one request.
void AdmobNetwork::Load(Slot& slot) {
    if (!slot.enabled || slot.loading || !device) return;
    DestroyAd(slot);
    slot.loaded = false;
    slot.ad = device->Load(RequestFor(slot, true));
    // Has to come before SetListener: a report may arrive as soon as the listener is set, and
    // setting the flag after it would leave the slot loading for good and block further loads.
    slot.loading = true;
    slot.ad->SetListener(&slot);
    engine::Log::Info(std::string(TypeName) + " " + KindText(slot) + " ads begin to load...");
}

bool AdmobNetwork::Ready(const Slot& slot) const {
    // `loaded` is set by the queued Loaded, so an ad the device has just reported isn't ready
    // until that has run. CanShow has the last word, as `loaded` stays true after a show until the
    // next Load.
    return slot.enabled && slot.ad && slot.loaded && slot.ad->CanShow();
}

// Reports of the device's thread.

void AdmobNetwork::Slot::OnAdLoaded() {
    loading = false;
    if (format == AdFormat::Banner) {
        owner.delayed.Later(0, [this] { owner.BannerLoaded(); });
        return;
    }
    // Set right on the reporting thread, ahead of the queued work, which is why the flag is
    // atomic. Banners don't touch it.
    owner.yandexDisabled = true;
    owner.delayed.Later(0, [this] { owner.Loaded(*this); });
}

void AdmobNetwork::Slot::OnAdFailedToLoad(const std::string& message) {
    // Cleared first, or the retry's Load would return at once.
    loading = false;
    if (format == AdFormat::Banner) {
        engine::Log::Info(std::string(TypeName) + " banner failed to load: " + message);
        return;
    }
    engine::Log::Info(std::string(TypeName) + " " + owner.KindText(*this) +
                      (format == AdFormat::Interstitial ? " failed to load: " : " ads failed to load: ") +
                      message);
    // Readiness is checked when the delay is over, as another load may have succeeded by then.
    // Each failure queues one further try, with no limit on their number.
    owner.delayed.Later(RetrySeconds, [this] {
        if (!owner.Ready(*this)) owner.Load(*this);
    });
}

// A show the device could not make ends as a close: the caller hears of it and the next ad is loaded.
void AdmobNetwork::Slot::OnAdFailedToShow(const std::string& message) {
    engine::Log::Info(std::string(TypeName) + " " + owner.KindText(*this) + " failed to show: " + message);
    OnAdClosed();
}

void AdmobNetwork::Slot::OnAdPaid(const platform::AdValue& value) {
    // The value is copied into the queued call because the reference belongs to the report.
    owner.delayed.Later(0, [this, value] { owner.Paid(*this, value); });
}

void AdmobNetwork::Slot::OnAdRewarded() {
    // The name is read for the log before it is cleared below. The lock is held only for the
    // clearing, so the completion callback runs without it and may itself lead to RewardedAdapter.
    const std::string adapter = owner.RewardedAdapter();
    engine::Log::Info(std::string(TypeName) + " (" + adapter + ") reward collected");
    {
        std::lock_guard lock(owner.adapterLock);
        owner.rewardedAdapter.clear();
    }
    if (owner.onComplete) owner.onComplete();
}

void AdmobNetwork::Slot::OnAdClosed() {
    owner.delayed.Later(0, [this] { owner.Closed(*this); });
}

// The main thread's side of the reports.

void AdmobNetwork::Loaded(Slot& slot) {
    slot.loaded = true;
    // The ad may be gone by the time this queued call runs; the name then falls back to "admob".
    // Paid later uses the stored name to credit the revenue.
    const std::string adapter = AdapterName(slot.ad ? slot.ad->MediationAdapterClassName() : "");
    (slot.format == AdFormat::Interstitial ? lastInterstitialAdapter : lastRewardedAdapter) = adapter;
    engine::Log::Info(std::string(TypeName) + " (" + adapter + ") " + KindText(slot) + " loaded");
    if (slot.format == AdFormat::Rewarded && onRewardedLoaded) onRewardedLoaded();
}

void AdmobNetwork::Closed(Slot& slot) {
    if (slot.format == AdFormat::Interstitial) {
        // The new load starts before the caller hears of the close, so a callback that asks for
        // readiness gets false until the next ad has loaded.
        Load(slot);
        if (onInterstitialClose) onInterstitialClose();
        return;
    }
    engine::Log::Info(std::string(TypeName) + " (" + RewardedAdapter() + ") reward closed");
    // Here the order is reversed: the caller is told first, and the next ad is requested only
    // after a delay.
    if (onClose) onClose();
    delayed.Later(RewardedReloadSeconds, [this] { Load(rewarded); });
}

// One event shared by the whole process, so listeners can subscribe before any network object
// exists.
Event<const AdmobPaidEvent&>& AdmobNetwork::OnPaidEvent() {
    static Event<const AdmobPaidEvent&> paidEvent;
    return paidEvent;
}

// Passes a paid event on to the SDK and then to the listeners of OnPaidEvent, unless the validator
// refuses it. A banner has no stored adapter and counts as "admob", so its network reads
// "admob-admob".
void AdmobNetwork::Paid(Slot& slot, const platform::AdValue& value) {
    std::string network = slot.format == AdFormat::Interstitial ? lastInterstitialAdapter
                          : slot.format == AdFormat::Rewarded   ? lastRewardedAdapter
                                                                : "";
    if (network.empty()) network = "admob";
    // Micros are millionths of the currency unit: 12500 becomes 0.0125.
    const double revenue = static_cast<double>(value.micros) / 1000000.0;
    const std::string type = AdType(slot.format);
    bool valid = true;
    try {
        valid = AdRevenueValidator::IsValid(revenue, "admob-" + network);
    } catch (...) {
        // A check that throws leaves `valid` true, so the revenue is still reported.
        engine::Log::Exception(std::current_exception(), TypeName);
    }
    if (!valid) return;
    const std::string text = std::string("Precision: ") + value.PrecisionName() + ", Value: $" +
                             Number(revenue) + " (" + std::to_string(value.micros) +
                             " micros), Currency: " + value.currency;
    sdk.CallOnImpressionDataUpdate({type, "admob-" + network, revenue, value.currency, type, text});
    const std::string adUnitId = slot.format == AdFormat::Interstitial ? interstitial.id
                                 : slot.format == AdFormat::Banner     ? banner.id
                                                                       : rewarded.id;
    // Queued once more, so listeners run after this call has ended, and with their own copy of the
    // data, as the slot may hold another ad by then.
    delayed.Later(0, [paid = AdmobPaidEvent{type, value, network, adUnitId}] { OnPaidEvent().Raise(paid); });
}

// Returns a copy made under the lock: ShowRewarded writes the name, while the reward report clears
// it on the device's thread.
std::string AdmobNetwork::RewardedAdapter() {
    std::lock_guard lock(adapterLock);
    return rewardedAdapter;
}

bool AdmobNetwork::IsInterstitialReady() {
    return Ready(interstitial);
}

void AdmobNetwork::ShowInterstitial(std::function<void()> close) {
    // Kept even when no ad is ready. Nothing is shown then and this call brings no close, so
    // callers ask IsInterstitialReady first.
    onInterstitialClose = std::move(close);
    if (Ready(interstitial)) interstitial.ad->Show();
}

bool AdmobNetwork::IsRewardedReady() {
    return Ready(rewarded);
}

void AdmobNetwork::ShowRewarded() {
    if (!Ready(rewarded)) return;
    const std::string adapter = AdapterName(rewarded.ad->MediationAdapterClassName());
    {
        std::lock_guard lock(adapterLock);
        // Stored before Show, because the reward report reads it from another thread once the ad
        // is running.
        rewardedAdapter = adapter;
    }
    engine::Log::Info(std::string(TypeName) + " (" + adapter + ") reward show");
    rewarded.ad->Show();
}

void AdmobNetwork::OnInitBanner() {
    // The id stays unchanged while a banner exists, so its paid events keep naming the ad unit it
    // was loaded with.
    if (!banner.ad) banner.id = TokenOrFallback(TokenType::Admob_Banner_Main, TokenType::Admob_Banner);
    banner.enabled = !banner.id.empty();
}

void AdmobNetwork::OnLoadBanner(bool positionAtBottom) {
    if (banner.id.empty() || !device) return;
    showBanner = true;
    // An existing banner is shown again without a new request, so `positionAtBottom` counts only
    // for the first load.
    if (banner.ad) {
        banner.ad->Show();
        return;
    }
    banner.ad = device->Load(RequestFor(banner, positionAtBottom));
    banner.loading = true;
    banner.ad->SetListener(&banner);
    banner.ad->Show();
    engine::Log::Info(std::string(TypeName) + " banner ads (bottom=" + (positionAtBottom ? "True" : "False") +
                      ") begin to load...");
}

void AdmobNetwork::BannerLoaded() {
    engine::Log::Info(std::string(TypeName) + " banner loaded");
    if (!banner.ad) return;
    // The banner may have been hidden while it was loading. It is then kept out of sight and
    // bannerShown isn't raised.
    if (showBanner) {
        banner.ad->Show();
        bannerShown.Raise();
    } else {
        banner.ad->Hide();
    }
}

// Hides the ad but keeps it, so that OnLoadBanner can bring it back at once.
void AdmobNetwork::OnHideBanner() {
    showBanner = false;
    if (banner.ad) banner.ad->Hide();
}

float AdmobNetwork::GetBannerHeightInPixels() {
    return banner.ad ? banner.ad->HeightInPixels() : 0;
}

}  // namespace bw
