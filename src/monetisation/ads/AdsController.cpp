/*
 * Decides when ads may be shown, shows them through the SDK and reports each result to the caller
 * and to listeners. A stack of contexts names the placement, and its newest entry is the one
 * reported. Interstitials pass the bypass, the blockers and the cooldown first, while rewarded
 * videos check only their own bypass and whether one is loaded. SDK callbacks can arrive after
 * this object is gone, so they carry a lifetime reference and test it before using the object.
 */
#include "monetisation/ads/AdsController.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <utility>

#include "engine/log/Log.h"
#include "engine/tasks/Await.h"
#include "engine/text/CompositeFormat.h"
#include "monetisation/purchases/Purchaser.h"
#include "sdk/IKorvenit.h"
#include "sdk/ads/AdmobNetwork.h"

namespace bw {
namespace {

bool IsBlank(const std::string& text) {
    // An empty text counts as blank, since all_of is true for an empty range.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

AdsController::Context::Context(AdsController& owner, uint64_t id, std::string name)
    : owner(&owner), ownerLife(owner.life.Ref()), id(id), name(std::move(name)) {}

AdsController::Context::~Context() {
    if (!disposed) Dispose();
}

void AdsController::Context::Dispose() {
    // The flag keeps the destructor from releasing the entry again after an explicit dispose. The
    // owner is used only while its lifetime is alive, because a context can outlive it.
    disposed = true;
    if (ownerLife.IsAlive()) owner->ReleaseContext(id, name);
}

AdsController::AdsController(AdsInfo& info, AdsSlot& slot, Purchaser& purchaser, const engine::Time& time,
                             IKorvenit& sdk)
    : Controller<AdsInfo, AdsSlot>(info, slot), purchaser(purchaser), time(time), sdk(sdk) {
    purchaser.PurchaseWill().Listen<&AdsController::CheckBuyIAP>(this);
    // Purchases made before this object existed raise no event here, so ownership is also checked
    // once at construction.
    CheckBuyIAP({});
    rewardedLoaded = sdk.OnRewardedAdsLoaded().Subscribe([this] { RaiseSafely(rewardedAvailable); });
    paidListener = AdmobNetwork::OnPaidEvent().Subscribe([this](const AdmobPaidEvent& paid) {
        RaiseSafely<const std::string&, const platform::AdValue&, const std::string&, const std::string&>(
            admobPaid, paid.adType, paid.value, paid.network, paid.adUnitId);
    });
}

AdsController::~AdsController() {
    // The lifetime ends first, so ad callbacks that come later see it as over; cancelling then
    // stops the waits for late rewards, which also use this object.
    life.End();
    waits.Cancel();
    purchaser.PurchaseWill().Forget<&AdsController::CheckBuyIAP>(this);
}

bool AdsController::IsRewardedVideoAvailable() {
    return sdk.IsRewardedVideoLoaded();
}

bool AdsController::IsInterstitialVideoAvailable() {
    return sdk.IsInterstitialLoaded();
}

std::string AdsController::CurrentContextName() const {
    if (contexts.empty() || IsBlank(contexts.back().name)) return UnknownContext;
    return contexts.back().name;
}

// An exception from a listener is logged and goes no further, so the ad flow that raised the event
// carries on. Callers with reference arguments spell out the types, because deduction from the
// event and from the values would disagree.
template <class... Args>
void AdsController::RaiseSafely(Event<Args...>& event, Args... args) {
    try {
        event.Raise(args...);
    } catch (...) {
        engine::Log::Exception(std::current_exception(), Info().AssetPath());
    }
}

std::shared_ptr<AdsController::Context> AdsController::RetainContext(const std::string& place) {
    // The id tells apart two contexts that share a name.
    const uint64_t id = nextContextId++;
    contexts.push_back({id, place});
    LogContexts();
    return std::make_shared<Context>(*this, id, place);
}

void AdsController::LogContexts() {
    std::string names;
    // The newest entry is written first: Menu followed by Shop gives "Shop/Menu".
    for (auto entry = contexts.rbegin(); entry != contexts.rend(); ++entry) {
        if (!names.empty()) names += "/";
        names += entry->name;
    }
    Log("Context is changed to '" + names + "'");
}

void AdsController::ReleaseContext(uint64_t id, const std::string& name) {
    if (contexts.empty()) {
        Error("Already no contexts while removing '" + name + "'");
        return;
    }
    // Only the top entry may be removed. A release out of order is logged and leaves the stack
    // unchanged.
    if (contexts.back().id != id) {
        Error("Top context is '" + contexts.back().name + "' while removing '" + name + "'");
        return;
    }
    contexts.pop_back();
    LogContexts();
}

void AdsController::CheckBuyIAP(const std::string&) {
    // Ownership only ever switches the bypass on; finding none does not switch it off.
    if (purchaser.IsOwnedAnyIAP()) InterstitialBypass().SetValue(true);
}

bool AdsController::IsInterstitialTimeOut(double& secondsLeft) const {
    const double cooldown = Info().InterstitialCooldown().TotalSeconds();
    // With a cooldown of 60 and a last show at 100, time 130 leaves 30 seconds. At 160 the rest is
    // 0 and the ad is allowed, and later the value goes negative.
    secondsLeft = cooldown + lastInterstitialShowTime - time.UnscaledNow();
    return cooldown + lastInterstitialShowTime > time.UnscaledNow();
}

// The callback runs on every path: at once when no ad is shown, otherwise when the ad closes.
void AdsController::ShowInterstitial(std::function<void()> onClearContext) {
    if (!InterstitialBypass().Value()) CheckBuyIAP({});
    double secondsLeft = 0;
    if (InterstitialBypass().Value() || !temporalInterstitialBlockers.empty()) {
        Log("Interstitial Ads is bypassed");
    } else if (IsInterstitialTimeOut(secondsLeft)) {
        Log(engine::CompositeFormat::FormatInvariant(
            "Interstitial Ads is skipped due to cooldown, rest={0:F1}s/{1:F1}s", secondsLeft,
            Info().InterstitialCooldown().TotalSeconds()));
    } else {
        const std::string placement = CurrentContextName();
        Log("Interstitial is going to show at '" + placement + "'");
        const bool loaded = sdk.IsInterstitialLoaded();
        Log(std::string("Interstitial ready : ") + (loaded ? "True" : "False"));
        if (loaded) {
            RaiseSafely<const std::string&>(interstitialWillShow, placement);
            // The flag is shared because a std::function can be copied, and all copies must see
            // the first close.
            auto closed = std::make_shared<bool>(false);
            sdk.ShowInterstitial([this, alive = life.Ref(), closed, placement, onClearContext] {
                // A network that reports a close twice, or after the service ended, changes nothing more.
                if (*closed) return;
                *closed = true;
                if (alive.IsAlive()) {
                    RaiseSafely<const std::string&>(interstitialShowed, placement);
                    // The cooldown counts from the close, so the length of the ad does not use it
                    // up.
                    lastInterstitialShowTime = time.UnscaledNow();
                }
                // This stays outside the lifetime check: the caller is waiting to go on even if
                // the service has ended.
                if (onClearContext) onClearContext();
            });
            return;
        }
    }
    if (onClearContext) onClearContext();
}

void AdsController::ShowRewardedVideo(std::function<void()> onSuccess, std::function<void()> onFail) {
    if (RewardedVideoBypass().Value()) {
        // The bypass grants the reward straight away and raises neither of the rewarded events.
        if (onSuccess) onSuccess();
        return;
    }
    const std::string placement = CurrentContextName();
    Log("Rewarded is going to show at '" + placement + "'");
    if (!sdk.IsRewardedVideoLoaded()) {
        if (onFail) onFail();
        return;
    }
    RaiseSafely<const std::string&>(rewardedWillShow, placement);
    auto outcome = std::make_shared<Outcome>();
    outcome->placement = placement;
    outcome->onSuccess = std::move(onSuccess);
    outcome->onFail = std::move(onFail);
    // The reward callback only records success. Nothing is granted until the close callback, so
    // the two may come in either order.
    sdk.ShowRewardedVideoAd([outcome] { outcome->success = true; },
                            [this, alive = life.Ref(), outcome] {
                                if (outcome->closed || !alive.IsAlive()) return;
                                outcome->closed = true;
                                if (outcome->success) {
                                    Decide(outcome);
                                } else {
                                    AwaitLateReward(outcome, waits.Token()).Forget();
                                }
                            });
}

engine::Task<> AdsController::AwaitLateReward(std::shared_ptr<Outcome> outcome,
                                              engine::CancellationToken token) {
    // A reward may be reported after the close, so the flag is polled each frame until it is set
    // or the time runs out. Unscaled time keeps a paused game from stretching the wait.
    const double deadline = time.UnscaledNow() + LateRewardSeconds;
    while (!outcome->success && time.UnscaledNow() < deadline) {
        co_await engine::NextFrame(token);
    }
    Decide(outcome);
}

void AdsController::Decide(const std::shared_ptr<Outcome>& outcome) {
    // An outcome is settled once, so the caller gets at most one of the two callbacks.
    if (outcome->decided) return;
    outcome->decided = true;
    // This applies to a failed video as well as a successful one.
    if (Info().RewardedVideoResetsInterstitialCooldown()) lastInterstitialShowTime = time.UnscaledNow();
    const bool success = outcome->success;
    try {
        if (success && outcome->onSuccess) outcome->onSuccess();
        if (!success && outcome->onFail) outcome->onFail();
    } catch (...) {
        engine::Log::Exception(std::current_exception(), Info().AssetPath());
    }
    // Raised after the caller's callback, and even when that callback threw.
    RaiseSafely<const std::string&, bool>(rewardedShowed, outcome->placement, success);
}

void AdsController::ResetInterstitialCooldown() {
    lastInterstitialShowTime = time.UnscaledNow();
}

void AdsController::ResetInterstitialCooldown(engine::TimeSpan extra) {
    // The last show is placed in the future: with a cooldown of 60 and an extra of 30,
    // interstitials wait 90 seconds.
    lastInterstitialShowTime = time.UnscaledNow() + extra.TotalSeconds();
}

void AdsController::BlockInterstitialTemporal(const std::string& blockerId) {
    temporalInterstitialBlockers.insert(blockerId);
}

void AdsController::UnblockInterstitialTemporal(const std::string& blockerId) {
    temporalInterstitialBlockers.erase(blockerId);
    // Lifting a block starts a full cooldown, so no interstitial follows immediately.
    ResetInterstitialCooldown();
}

bool AdsController::TryAvailableLimitedReward(const std::string& key, int32_t limit, engine::DateTime now) {
    // The helper is a temporary built over the slot, so this object keeps no reward counts of its
    // own.
    return LimitedRewards(Slot()).TryAvailable(key, limit, now);
}

void AdsController::UpdateLimitedRewarded(const std::string& key, engine::DateTime now) {
    LimitedRewards(Slot()).Update(key, now);
}

}  // namespace bw
