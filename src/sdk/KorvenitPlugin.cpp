/*
 * Sequences the SDK's start and afterwards routes facade calls to an ads manager and an analytics
 * router. Awake claims the single instance and opens the consent check; when that closes, an event
 * leads through InitAndLoadNextScene to Init, which queues the delayed steps. Queued work sits in
 * a locked list that Update drains, so it runs from the frame loop whichever thread queued it. Ad
 * calls made before InitAds find no manager and do nothing, or answer false or 0.
 */
#include "sdk/KorvenitPlugin.h"

#include <exception>
#include <optional>
#include <utility>

#include "engine/log/Log.h"
#include "engine/objects/World.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/tasks/Await.h"
#include "platform/FacebookSdk.h"
#include "platform/ads/SimulatedAds.h"
#include "sdk/KorvenitAds.h"
#include "sdk/KorvenitIDChecker.h"
#include "sdk/KorvenitLocator.h"
#include "sdk/ads/AdsManager.h"
#include "sdk/analytics/AnalyticsManager.h"
#include "sdk/consent/UserPrivacy.h"

namespace bw {
namespace {

// Limits the wait in WaitForSocialSdk, which starts 1.5 s after Init.
constexpr double SocialSdkWaitSeconds = 5;

// An empty target list means Amplitude, not "no network", so it cannot be used to mute an event.
std::vector<AnalyticsNetwork> OrDefault(const std::vector<AnalyticsNetwork>& targets) {
    return targets.empty() ? std::vector<AnalyticsNetwork>{AnalyticsNetwork::Amplitude} : targets;
}

// The pairs as properties; none (logged) when a key repeats, and then nothing is sent.
std::optional<JsonObject> ToProperties(const std::string& name, const AnalyticsArgs& args) {
    JsonObject properties;
    for (const auto& [key, value] : args) {
        if (!properties.Add(key, value)) {
            engine::Log::Error("The event " + name + " names the property " + key + " twice; it is not sent",
                               "KorvenitPlugin");
            return std::nullopt;
        }
    }
    return properties;
}

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

}  // namespace

void KorvenitPlugin::Fields(engine::FieldVisitor& v) {
    v("AdsInitDelay", AdsInitDelay);
    v("LoadInterstitialAtInit", LoadInterstitialAtInit);
    v("LoadRewardedAtInit", LoadRewardedAtInit);
    v("InterstitialMinimalDelay", InterstitialMinimalDelay);
    v("NativeMinimalShowRate", NativeMinimalShowRate);
}

// Returned by reference so that Awake can claim the slot and OnDestroy can release it.
engine::Handle<KorvenitPlugin>& KorvenitPlugin::Instance() {
    static engine::Handle<KorvenitPlugin> instance;
    return instance;
}

// Static, so the factory outlasts any one plugin. InitAds reads it when the ads start, and a
// factory set after that has no effect on the manager already made.
KorvenitPlugin::AdsManagerFactory& KorvenitPlugin::Factory() {
    static AdsManagerFactory factory;
    return factory;
}

void KorvenitPlugin::SetAdsManagerFactory(AdsManagerFactory factory) {
    Factory() = std::move(factory);
}

void KorvenitPlugin::Awake() {
    // A second plugin, for example from loading the first scene again, removes its whole object
    // and leaves before it registers, subscribes or opens a consent check.
    if (KorvenitPlugin* first = Instance().Get(); first && first != this) {
        GetWorld().Destroy(Object());
        return;
    }
    Instance() = engine::Handle<KorvenitPlugin>(this);
    // The waits of WaitForSocialSdk and DelayedRun take their token from here. Linking it to the
    // component's life ends them with the plugin, so they do not resume on a destroyed object.
    runs = engine::CancellationSource::LinkedTo(Life());
    Object().SetParent(nullptr, true);
    GetWorld().KeepAcrossLoads(Object());
    // A router already on the object takes precedence; AnalyticsManager is the fallback.
    analyticsManager = Object().GetComponent<IAnalyticsRouter>();
    if (!analyticsManager) analyticsManager = &Object().AddComponent<AnalyticsManager>();
    // Subscribed before the consent check starts below, so the start is not lost even if the check
    // calls back at once: an event raised without a subscriber reaches nobody.
    initOnConsent = gdprDialogClosed.Subscribe([this] { InitAndLoadNextScene(); });
    KorvenitLocator::Register(*this);
    KorvenitLocator::UserPrivacyData().Init([this] { OnPolicyCheckerClosed(); }, 0);
}

void KorvenitPlugin::OnDestroy() {
    initOnConsent.Reset();
    // The relay goes before the manager whose event it listens to.
    rewardedLoadedRelay.Reset();
    // The ads end while the pending list they report through is still there.
    adsManager.reset();
    KorvenitLocator::Unregister(*this);
    // A duplicate turned away by Awake must not release the claim of the first plugin.
    if (Instance().Get() == this) Instance().Reset();
}

void KorvenitPlugin::OnPolicyCheckerClosed() {
    gdprDialogClosed.Raise();
}

void KorvenitPlugin::InitAndLoadNextScene() {
    const auto& answers = KorvenitLocator::UserPrivacyData().Answers();
    engine::Log::Info(std::string("User consent: under GDPR=") + TrueFalse(answers.UnderLaw) +
                      ", Pers=" + TrueFalse(answers.ShowPersonalized));
    // A later change of consent must not start the SDK again.
    initOnConsent.Reset();
    Init(nullptr);
}

// preInited blocks a second call while the delayed steps are still waiting; inited follows when
// the ads start. The three steps are separate timers, not a chain. With the default AdsInitDelay
// the ads start at about 5 s, while a social SDK that never answers holds "SDK initialized" back
// until about 6.5 s (1.5 + 5), so neither may rely on the other having happened.
void KorvenitPlugin::Init(std::function<void()> onInited) {
    if (inited || preInited) return;
    preInited = true;
    korvenitAds = Object().GetComponent<KorvenitAds>();
    if (!korvenitAds) korvenitAds = &Object().AddComponent<KorvenitAds>();
    korvenitAds->InitForce(KorvenitLocator::UserPrivacyData().Answers().ShowPersonalized);
    ExecuteWithDelay(1, [this] { InitAnalytics(); });
    ExecuteWithDelay(1.5f, [this, onInited = std::move(onInited)] { WaitForSocialSdk(onInited).Forget(); });
    ExecuteWithDelay(AdsInitDelay, [this] { InitAds(); });
}

// The consent answer is read again here, about a second after InitForce got it, so a change in
// between reaches analytics but not the native SDK.
void KorvenitPlugin::InitAnalytics() {
    if (analyticsManager)
        analyticsManager->SetValues(KorvenitLocator::UserPrivacyData().Answers().ShowPersonalized);
}

// Also false when the world has no such service. IsSocialSdkLeftOff is false then too, so
// WaitForSocialSdk runs its full time before it goes on.
bool KorvenitPlugin::IsSocialSdkInitialized() const {
    const auto* social = GetWorld().Services().Find<platform::FacebookSdk>();
    return social && social->IsInitialized();
}

bool KorvenitPlugin::IsSocialSdkLeftOff() const {
    const auto* social = GetWorld().Services().Find<platform::FacebookSdk>();
    return social && social->IsLeftOff();
}

// The callback is taken by value because the coroutine outlives the call: a reference could dangle
// after the first suspension.
engine::Task<void> KorvenitPlugin::WaitForSocialSdk(std::function<void()> onInited) {
    const engine::CancellationToken token = runs.Token();
    double elapsed = 0;
    // Waits one frame even if the social SDK is ready. A false result means the wait was
    // cancelled, and the coroutine must leave without touching the plugin's members.
    if (!co_await engine::NextFrame(token).NoThrow()) co_return;
    // A social SDK that its analytics service left off for the run never reports itself initialized:
    // there is nothing to wait for.
    while (!IsSocialSdkInitialized() && !IsSocialSdkLeftOff()) {
        // Sums frame times: at 0.02 s a frame the limit is reached after about 250 passes. Running
        // out of time is not an error; the steps below the loop run either way.
        elapsed += GetWorld().Loop().GetTime().Delta();
        if (elapsed >= SocialSdkWaitSeconds) break;
        if (!co_await engine::NextFrame(token).NoThrow()) co_return;
    }
    // The callback runs before the flag is set, so inside it IsSdkInited() still answers false,
    // while listeners of the event already see true.
    if (onInited) onInited();
    sdkInited = true;
    sdkInitedEvent.Raise();
}

void KorvenitPlugin::InitAds() {
    if (inited) return;
    engine::Log::Info("Init SDK with ADS!");
    // Filled by position, so the order must follow the fields of AdsManagerSettings. The two bools
    // at the end could be swapped without a compile error.
    const AdsManagerSettings settings{InterstitialMinimalDelay, NativeMinimalShowRate, LoadInterstitialAtInit,
                                      LoadRewardedAtInit};
    if (Factory()) {
        adsManager = Factory()(*this, settings);
    } else {
        adsManager = std::make_unique<AdsManager>(*this, GetWorld().Services().Find<platform::SimulatedAds>(),
                                                  GetWorld().Loop().GetTime(), settings);
    }
    // A factory may answer null. The start still counts as done and is not tried again;
    // IsAdsInited() stays false and ad calls do nothing.
    if (adsManager) {
        // Passed on through the plugin's own event, so callers can subscribe to
        // OnRewardedAdsLoaded() before an ads manager exists.
        rewardedLoadedRelay = adsManager->OnRewardedLoaded().Subscribe([this] { rewardedAdsLoaded.Raise(); });
    }
    inited = true;
}

// Callable from other threads because it just appends to the list under the lock. The delay counts
// from the Update that takes the entry over, not from this call. An exception, such as a failed
// allocation, is logged and does not reach the caller.
void KorvenitPlugin::ExecuteWithDelay(float delay, std::function<void()> callback) {
    if (!callback) return;
    try {
        std::lock_guard lock(pendingLock);
        pendingExecutions.push_back({delay, std::move(callback)});
    } catch (...) {
        engine::Log::Exception(std::current_exception(), "KorvenitPlugin");
    }
}

void KorvenitPlugin::Update() {
    if (adsManager) adsManager->OnUpdate();
    updateEvent.Raise();
    // Drained last, so work queued on this thread by the ads manager or the update listeners
    // starts its wait in the same frame. The swap keeps the lock short, and entries that arrive
    // later wait in the emptied list for the next Update.
    std::vector<PendingExecution> due;
    {
        std::lock_guard lock(pendingLock);
        due.swap(pendingExecutions);
    }
    // Starting a run only begins its wait: no callback runs here.
    for (auto& pending : due) DelayedRun(pending.delay, std::move(pending.action)).Forget();
}

// Both arguments are taken by value and live in the coroutine, since the list in Update is gone
// before the delay ends.
engine::Task<void> KorvenitPlugin::DelayedRun(float delay, std::function<void()> action) {
    const engine::CancellationToken token = runs.Token();
    // Real time, so a paused or slowed game clock does not hold the action back. After a cancelled
    // wait the action is dropped, not run early.
    if (!co_await engine::Delay(delay, engine::TimeKind::Realtime, token).NoThrow()) co_return;
    action();
}

bool KorvenitPlugin::IsInterstitialLoaded() {
    return adsManager && adsManager->IsInterstitialLoaded();
}

bool KorvenitPlugin::IsRewardedVideoLoaded() {
    return adsManager && adsManager->IsRewardedLoaded();
}

bool KorvenitPlugin::IsRewardedVideoShowing() {
    return adsManager && adsManager->IsRewardedShowing();
}

void KorvenitPlugin::DisableAds() {
    if (adsManager) adsManager->DisableAds();
}

void KorvenitPlugin::ResetConsent() {
    KorvenitLocator::UserPrivacyData().ResetConsent();
}

void KorvenitPlugin::RequestForgetUser() {
    // Sent before the reset, so the event is handed to analytics while the old answers still
    // stand.
    SendEvent("forget_request", AnalyticsNetwork::Korvenit);
    ResetConsent();
}

void KorvenitPlugin::LoadInterstitial() {
    if (adsManager) adsManager->LoadInterstitial();
}

// Without an ads manager onClose is not called, and the same goes for both callbacks of
// ShowRewardedVideoAd. Game flow that continues from them has to ask IsAdsInited() first.
void KorvenitPlugin::ShowInterstitial(std::function<void()> onClose) {
    if (adsManager) adsManager->ShowInterstitial(std::move(onClose));
}

void KorvenitPlugin::LoadRewarded() {
    if (adsManager) adsManager->LoadRewarded();
}

void KorvenitPlugin::ShowRewardedVideoAd(std::function<void()> onWatchCompleted,
                                         std::function<void()> onClose) {
    if (adsManager) adsManager->ShowRewarded(std::move(onWatchCompleted), std::move(onClose));
}

void KorvenitPlugin::ShowBanner(bool positionAtBottom) {
    if (adsManager) adsManager->ShowBanner(positionAtBottom);
}

void KorvenitPlugin::HideBanner() {
    if (adsManager) adsManager->HideBanner();
}

float KorvenitPlugin::GetBannerHeightInPixels() {
    return adsManager ? adsManager->GetBannerHeightInPixels() : 0;
}

void KorvenitPlugin::SetUserProperties(const JsonObject& properties, AnalyticsNetwork target) {
    if (analyticsManager) analyticsManager->SetUserProperties(properties, target);
}

void KorvenitPlugin::SetUserProperty(const std::string& title, const JsonValue& value,
                                     AnalyticsNetwork target) {
    if (analyticsManager) analyticsManager->SetUserProperty(title, value, target);
}

void KorvenitPlugin::SetCustomerUserID(const std::string& id, AnalyticsNetwork target) {
    if (analyticsManager) analyticsManager->SetCustomerUserID(id, target);
}

void KorvenitPlugin::IncreaseSessionId() {
    if (analyticsManager) analyticsManager->IncreaseSessionId();
}

void KorvenitPlugin::SendEvent(const std::string& name, const JsonObject& properties,
                               AnalyticsNetwork target) {
    if (analyticsManager) analyticsManager->SendEvent(name, properties, target);
}

// Empty args send nothing, not even the bare name; the overload without args does that. Otherwise
// the pairs become a JsonObject and go through the property overload, which holds the router call.
void KorvenitPlugin::SendEvent(const std::string& name, AnalyticsNetwork target, const AnalyticsArgs& args) {
    if (!analyticsManager || args.empty()) return;
    if (auto properties = ToProperties(name, args)) SendEvent(name, *properties, target);
}

void KorvenitPlugin::SendEvent(const std::string& name, const JsonObject& properties,
                               const std::vector<AnalyticsNetwork>& targets) {
    if (analyticsManager) analyticsManager->SendEvent(name, properties, OrDefault(targets));
}

// The two empty inputs differ: empty targets fall back to Amplitude in the overload called below,
// while empty args end the call here.
void KorvenitPlugin::SendEvent(const std::string& name, const std::vector<AnalyticsNetwork>& targets,
                               const AnalyticsArgs& args) {
    if (!analyticsManager || args.empty()) return;
    if (auto properties = ToProperties(name, args)) SendEvent(name, *properties, targets);
}

void KorvenitPlugin::SendEvent(const std::string& name, AnalyticsNetwork target) {
    if (analyticsManager) analyticsManager->SendEvent(name, target);
}

void KorvenitPlugin::SendEvent(const std::string& name, const std::vector<AnalyticsNetwork>& targets) {
    if (analyticsManager) analyticsManager->SendEvent(name, OrDefault(targets));
}

void KorvenitPlugin::SendEventForced(const std::string& name, const JsonObject& properties,
                                     AnalyticsNetwork target) {
    if (analyticsManager) analyticsManager->SendEventForced(name, properties, target);
}

// Forcing does not lift the checks on the pairs: empty args or a repeated key still send nothing.
void KorvenitPlugin::SendEventForced(const std::string& name, AnalyticsNetwork target,
                                     const AnalyticsArgs& args) {
    if (!analyticsManager || args.empty()) return;
    if (auto properties = ToProperties(name, args)) SendEventForced(name, *properties, target);
}

void KorvenitPlugin::SendEventForced(const std::string& name, const JsonObject& properties,
                                     const std::vector<AnalyticsNetwork>& targets) {
    if (analyticsManager) analyticsManager->SendEventForced(name, properties, OrDefault(targets));
}

void KorvenitPlugin::SendEventForced(const std::string& name, const std::vector<AnalyticsNetwork>& targets,
                                     const AnalyticsArgs& args) {
    if (!analyticsManager || args.empty()) return;
    if (auto properties = ToProperties(name, args)) SendEventForced(name, *properties, targets);
}

void KorvenitPlugin::SendEventForced(const std::string& name, AnalyticsNetwork target) {
    if (analyticsManager) analyticsManager->SendEventForced(name, target);
}

void KorvenitPlugin::SendEventForced(const std::string& name, const std::vector<AnalyticsNetwork>& targets) {
    if (analyticsManager) analyticsManager->SendEventForced(name, OrDefault(targets));
}

void KorvenitPlugin::ImpressionLevelTrackPurchase(const platform::Product& product) {
    if (analyticsManager) analyticsManager->ImpressionLevelTrackPurchase(product);
}

void KorvenitPlugin::ImpressionLevelTrackPurchase(const std::string& productId,
                                                  const std::string& currencyCode, double unitPrice,
                                                  const std::string& receipt, const std::string& signature) {
    if (analyticsManager)
        analyticsManager->ImpressionLevelTrackPurchase(productId, currencyCode, unitPrice, receipt,
                                                       signature);
}

// Listeners hear of the impression before its revenue goes to analytics; without a router neither
// happens. They receive a reference, so one that needs the data later must copy it.
void KorvenitPlugin::CallOnImpressionDataUpdate(const ImpressionData& impression) {
    if (!analyticsManager) return;
    impressionTracked.Raise(impression);
    analyticsManager->ImpressionLevelTrackRevenue(impression.networkName, impression.revenue,
                                                  impression.currency, impression.title, "impression");
}

std::optional<std::string> KorvenitPlugin::GetUserIds() {
    // No value means that Init has not created the bridge yet; an empty string means that the
    // bridge is there but has no ids to give. GetReferrer makes the same distinction, while
    // GetReferrerInstallTime answers 0 in both cases.
    if (!korvenitAds) return std::nullopt;
    return korvenitAds->GetUserIds();
}

std::optional<std::string> KorvenitPlugin::GetReferrer() {
    if (!korvenitAds) return std::nullopt;
    return korvenitAds->GetReferrer();
}

int64_t KorvenitPlugin::GetReferrerInstallTime() {
    return korvenitAds ? korvenitAds->GetReferrerInstallTime() : 0;
}

// Read from the id settings and not from the native SDK, so it does not depend on Init. A missing
// token comes back as an empty string, not as an absent value.
std::optional<std::string> KorvenitPlugin::GetAppleLinkPath() {
    return KorvenitIDChecker::GetTokenByType(TokenType::Apple_Link_Path);
}

}  // namespace bw
