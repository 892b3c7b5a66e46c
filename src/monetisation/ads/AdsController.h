#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/rewards/IRewardedVideoBypass.h"
#include "data/economy/AdsInfo.h"
#include "data/economy/AdsSlot.h"
#include "data/economy/LimitedRewards.h"
#include "engine/core/Subscription.h"
#include "engine/loop/Time.h"
#include "engine/objects/Lifetime.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"
#include "engine/text/DateTime.h"
#include "foundation/Event.h"
#include "framework/managers/Controller.h"
#include "platform/ads/IAdListener.h"

namespace bw {

class IKorvenit;
class Purchaser;

// The game's one ads service, between game code and the SDK facade, which owns the networks: it names the
// placement of every ad (a stack of contexts), keeps the two saved bypass flags, holds interstitials back
// for a cooldown of unscaled time (from the start of the run, the close of the last interstitial and,
// where configured, the result of a rewarded video), decides a rewarded video's outcome even when the
// network reports the reward after the close, counts limited rewards, and tells listeners (analytics,
// audio) before and after each ad. Its events end a raise at a listener's exception, which is logged, and
// the ad's flow goes on. Main thread only.
class AdsController final : public Controller<AdsInfo, AdsSlot>, public IRewardedVideoBypass {
public:
    static constexpr int Row = 11;
    static constexpr const char* UnknownContext = "Unknown";
    // How long after a rewarded video's close its reward still counts, in unscaled seconds.
    static constexpr double LateRewardSeconds = 1;

    // A retained placement. Dispose releases it from its owner (a second Dispose is logged as the
    // owner's error); one never disposed is released when it is destroyed. The owner may be gone by then.
    class Context {
    public:
        Context(AdsController& owner, uint64_t id, std::string name);
        ~Context();
        Context(const Context&) = delete;
        Context& operator=(const Context&) = delete;
        const std::string& Name() const { return name; }
        void Dispose();

    private:
        AdsController* owner;
        engine::LifetimeRef ownerLife;
        uint64_t id;
        std::string name;
        bool disposed = false;
    };

    // `sdk` is the SDK facade (KorvenitLocator's when none is given); `time` the frame loop's clock, whose
    // unscaled time the cooldown counts.
    AdsController(AdsInfo& info, AdsSlot& slot, Purchaser& purchaser, const engine::Time& time,
                  IKorvenit& sdk);
    ~AdsController() override;

    IReadOnlyReactive<bool>& IsRewardedVideoBypass() override { return Slot().BypassRewarded; }
    ReactiveValue<bool>& RewardedVideoBypass() { return Slot().BypassRewarded; }
    ReactiveValue<bool>& InterstitialBypass() { return Slot().BypassInterstitial; }
    bool IsRewardedVideoAvailable();
    bool IsInterstitialVideoAvailable();
    // The top context's name; "Unknown" without one or when it has no name.
    std::string CurrentContextName() const;

    Event<const std::string&>& OnInterstitialWillShow() { return interstitialWillShow; }
    Event<const std::string&>& OnInterstitialShowed() { return interstitialShowed; }
    Event<const std::string&>& OnRewardedVideoWillShow() { return rewardedWillShow; }
    Event<const std::string&, bool>& OnRewardedVideoShowed() { return rewardedShowed; }
    Event<>& OnRewardedVideoAvailabled() { return rewardedAvailable; }
    // Every paid impression of the first ad network: the ad type, the paid value, the adapter's name
    // and the ad unit id.
    using AdmobPaid =
        Event<const std::string&, const platform::AdValue&, const std::string&, const std::string&>;
    AdmobPaid& OnAdmobPaid() { return admobPaid; }

    // Pushes a placement; release it by disposing the context, in the reverse order of retaining.
    std::shared_ptr<Context> RetainContext(const std::string& place);
    // Shows an interstitial unless bypassed, blocked or cooling down; `onClearContext` runs once, after
    // the close or at once when none is shown.
    void ShowInterstitial(std::function<void()> onClearContext);
    // Whether the cooldown still runs, and how long it has left.
    bool IsInterstitialTimeOut(double& secondsLeft) const;
    // Exactly one of the two runs, once (unless the network never reports the close of a shown video).
    void ShowRewardedVideo(std::function<void()> onSuccess, std::function<void()> onFail);
    void ResetInterstitialCooldown();
    // The cooldown ends `extra` later than from now.
    void ResetInterstitialCooldown(engine::TimeSpan extra);
    void BlockInterstitialTemporal(const std::string& blockerId);
    // Removes the blocker and restarts the cooldown.
    void UnblockInterstitialTemporal(const std::string& blockerId);
    bool TryAvailableLimitedReward(const std::string& key, int32_t limit, engine::DateTime now);
    void UpdateLimitedRewarded(const std::string& key, engine::DateTime now);
    // A player who bought anything sees no interstitial; a bypass switched on by other means stays on.
    void CheckBuyIAP(const std::string& productId);

private:
    // One rewarded show's outcome, decided once.
    struct Outcome {
        std::string placement;
        std::function<void()> onSuccess;
        std::function<void()> onFail;
        bool success = false;
        bool closed = false;
        bool decided = false;
    };

    // The stack keeps names, not contexts, so that a context destroyed out of order leaves no dangling
    // entry.
    struct Entry {
        uint64_t id = 0;
        std::string name;
    };

    void ReleaseContext(uint64_t id, const std::string& name);
    void LogContexts();
    void Decide(const std::shared_ptr<Outcome>& outcome);
    engine::Task<> AwaitLateReward(std::shared_ptr<Outcome> outcome, engine::CancellationToken token);
    template <class... Args>
    void RaiseSafely(Event<Args...>& event, Args... args);

    Purchaser& purchaser;
    const engine::Time& time;
    IKorvenit& sdk;
    std::vector<Entry> contexts;
    uint64_t nextContextId = 1;
    double lastInterstitialShowTime = 0;
    std::set<std::string> temporalInterstitialBlockers;
    Event<const std::string&> interstitialWillShow;
    Event<const std::string&> interstitialShowed;
    Event<const std::string&> rewardedWillShow;
    Event<const std::string&, bool> rewardedShowed;
    Event<> rewardedAvailable;
    AdmobPaid admobPaid;
    engine::Subscription rewardedLoaded;
    engine::Subscription paidListener;
    engine::CancellationSource waits;
    // Ends before the members: the SDK's late callbacks and the contexts check it.
    engine::Lifetime life;
};

}  // namespace bw
