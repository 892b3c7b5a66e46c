#pragma once

#include <string_view>
#include <vector>

#include "core/time/TimeController.h"
#include "data/economy/IncomeMultiplierInfo.h"
#include "data/params/IParamsContainer.h"
#include "data/params/ParamEffect.h"
#include "engine/core/Subscription.h"
#include "engine/di/IDisposable.h"
#include "engine/objects/Lifetime.h"
#include "engine/text/TimeSpan.h"
#include "foundation/Event.h"
#include "foundation/ReactiveValue.h"
#include "logic/economy/BonusesController.h"

namespace bw {

// The income multiplier of one location: while the shared, saved timer "IncomeMultiplierController" runs,
// the location's money generator carries the multiplying effect. The player tops the timer up in
// portions (AddTime), never beyond its base duration. The feature switches itself off for the scope's
// life once a bought (not researched) income bonus is active here. Main thread only.
class IncomeMultiplierController final : public engine::IDisposable {
public:
    // Also the source id of the effect.
    static constexpr std::string_view TimerId = "IncomeMultiplierController";

    IncomeMultiplierController(const IncomeMultiplierInfo& info, TimeController& time,
                               IParamsContainer& params, BonusesController& bonuses);
    ~IncomeMultiplierController() override;
    IncomeMultiplierController(const IncomeMultiplierController&) = delete;
    IncomeMultiplierController& operator=(const IncomeMultiplierController&) = delete;

    // The multiplier while the effect is on, 1 once it is off, 0 before either.
    IReadOnlyReactive<float>& CurrentMultiplier() { return currentMultiplier; }
    IReadOnlyReactive<bool>& IsActive() { return isActive; }
    // Raised with one portion on every AddTime, also when the cap cut it.
    Event<const engine::TimeSpan&>& OnAddedMultiplierTime() { return onAddedMultiplierTime; }

    // One portion more of multiplier time, the remaining time held at the base duration.
    void AddTime();

    void Dispose() override;

private:
    void ApplyEffect();
    void DiscardEffect();
    void Disable();
    void BonusActivated(IBonusController* bonus);

    const IncomeMultiplierInfo& info;
    TimeController& time;
    IParamsContainer& params;
    ParamEffect effect;
    ReactiveValue<float> currentMultiplier{0.0f};
    ReactiveValue<bool> isActive{true};
    Event<const engine::TimeSpan&> onAddedMultiplierTime;
    bool listening = false;
    engine::Subscription bonusActivated;
    engine::Lifetime life;
};

}  // namespace bw
