#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/remote/RemoteBalanceKeysInfo.h"
#include "core/time/TimeController.h"
#include "core/trade/TradeController.h"
#include "data/economy/GiftsInfo.h"
#include "data/economy/LimitedRewards.h"
#include "data/params/IParamsContainer.h"
#include "data/params/ParamAccumulator.h"
#include "engine/core/Subscription.h"
#include "engine/objects/Lifetime.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"
#include "foundation/Event.h"
#include "foundation/ReactiveValue.h"
#include "framework/random/ProbalityDistribution.h"
#include "framework/random/Randomizer.h"
#include "logic/economy/Gift.h"
#include "logic/locations/LocationController.h"

namespace bw {

// The timed money offer of one location: an interval after the location is shown (or after the last
// gift), a gift worth a random number of hours of the location's positive income becomes available; the
// player asks for it (Request), takes it after paying its trade (Apply) or closes the screen (Decline).
// The countdown is the shared, unsaved timer "GiftController", started afresh in each run; nothing of the
// gift is saved. The remote keys "loan_offer_mode" (above 0: on) and "loan_offer_cap" (gifts per 24 hours,
// 0: no cap) switch and cap it. Main thread only; everything given must outlive it.
class GiftController {
public:
    static constexpr std::string_view TimerId = "GiftController";
    static constexpr std::string_view ModeKey = "loan_offer_mode";
    static constexpr std::string_view CapKey = "loan_offer_cap";
    static constexpr double CappedRetrySeconds = 10;

    GiftController(const GiftsInfo& info, TimeController& time, TradeController& trade,
                   IParamsContainer& params, LocationController& location, const RemoteBalanceKeysInfo& keys,
                   LimitedRewards limited);
    ~GiftController();
    GiftController(const GiftController&) = delete;
    GiftController& operator=(const GiftController&) = delete;

    IReadOnlyReactive<bw::Gift>& Gift() { return gift; }
    Event<const bw::Gift&>& OnTakeGift() { return onTakeGift; }
    // The tutorial's switch.
    bool IsEnabled() const { return isEnabled; }
    void SetIsEnabled(bool value);

    // The gift button: an available gift becomes requested.
    void Request();
    // The gift screen was hidden: the next gift comes after the interval.
    void Decline();
    // The gift screen's trade succeeded: earns the gift once; a gift that is not offered (pending) is not
    // paid, so a second call pays nothing.
    void Apply();

private:
    void Activate(bool isActive);
    void ListenExpire();
    void ForgetExpire();
    // One frame later: the countdown to `delay`, or to the interval for zero; a longer one stays.
    void ResetTimer(engine::TimeSpan delay);
    static engine::Task<> ResetTimerAsync(GiftController* self, engine::TimeSpan delay,
                                          engine::CancellationToken token);
    void ExpireReaction();
    void UpdateGift(bool isAvailable);
    const GiftInfo* Pick() const;
    void SetState(GiftState state) { gift.SetValue(gift.Value().WithState(state)); }

    const GiftsInfo& info;
    TimeController& time;
    TradeController& trade;
    IParamsContainer& params;
    LocationController& location;
    LimitedRewards limited;
    ReactiveValue<bw::Gift> gift;
    Event<const bw::Gift&> onTakeGift;
    bool enabled = true;
    bool isEnabled = true;
    int32_t limitCap = 0;
    const GiftInfo* current = nullptr;
    std::vector<const GiftInfo*> gifts;
    ProbalityDistribution<const GiftInfo*> distribution{gifts};
    Randomizer<const GiftInfo*> randomizer{gifts, distribution};
    ParamAccumulator* generator = nullptr;
    std::vector<engine::Subscription> subscriptions;
    engine::Lifetime life;
    engine::CancellationSource cancellation;
};

}  // namespace bw
