/*
 * Ties a multiplying effect on the location's money generator to a shared timer: the timer's start
 * adds the effect and its expiry removes it. AddTime only changes the timer, and the effect
 * follows through the two listeners set up in the constructor. An active income bonus that is not
 * a research one ends this through Disable, which Dispose and the destructor also use.
 */
#include "logic/economy/IncomeMultiplierController.h"

#include <string>

#include "data/economy/BonusKinds.h"
#include "data/params/LinkedParamPurpose.h"
#include "data/params/ParamIds.h"

namespace bw {
namespace {

const std::string Timer(IncomeMultiplierController::TimerId);

// The generator that the soft money links, else the soft money itself.
const ParamId* TargetParam(const IParamsContainer& params) {
    const ParamInfo* soft = nullptr;
    const ParamId* generator = nullptr;
    if (params.Info().TryGet(ParamIds::MoneySoft(), soft) && soft &&
        soft->TryGet(LinkedParamPurpose::Generator, generator) && generator) {
        return generator;
    }
    return ParamIds::MoneySoft();
}

}  // namespace

IncomeMultiplierController::IncomeMultiplierController(const IncomeMultiplierInfo& info, TimeController& time,
                                                       IParamsContainer& params, BonusesController& bonuses)
    : info(info), time(time), params(params), effect(TargetParam(params), true, info.Multiplier()) {
    // Set before the bonuses are listened to, because Disable does nothing while this is false.
    listening = true;
    time.ListenTimerStart(
        Timer,
        TimeController::Reaction(ListenerKey::Of<&IncomeMultiplierController::ApplyEffect>(this), life.Ref(),
                                 [this] { ApplyEffect(); }),
        false, true);
    time.ListenTimerExpire(
        Timer,
        TimeController::Reaction(ListenerKey::Of<&IncomeMultiplierController::DiscardEffect>(this),
                                 life.Ref(), [this] { DiscardEffect(); }),
        false);
    // Comes last because it reports the bonuses already active at once: a bought income bonus then
    // runs Disable within this call, and the timer listeners must exist by then to be removed.
    bonusActivated = bonuses.ListenActive([this](IBonusController* bonus) { BonusActivated(bonus); });
}

IncomeMultiplierController::~IncomeMultiplierController() {
    Dispose();
}

void IncomeMultiplierController::BonusActivated(IBonusController* bonus) {
    const auto* income = bonus ? dynamic_cast<const IncomeBonus*>(&bonus->Info()) : nullptr;
    if (income && !income->IsResearch()) Disable();
}

void IncomeMultiplierController::AddTime() {
    // The sum comes first and the cap second. With a portion of 30 minutes, a base of 2 hours and
    // 1:45 left, the timer goes to 2:15 and is cut to 2:00; in the reverse order it would stay at
    // 2:15.
    time.SetTimer(Timer, info.DurationPart(), true, TimerOverride::Sum);
    time.SetTimer(Timer, info.DurationBase(), true, TimerOverride::Min);
    onAddedMultiplierTime.Raise(info.DurationPart());
}

void IncomeMultiplierController::ApplyEffect() {
    params.AddEffect(Timer, effect);
    currentMultiplier.SetValue(info.Multiplier());
}

void IncomeMultiplierController::DiscardEffect() {
    params.RemoveEffect(Timer, effect);
    currentMultiplier.SetValue(1.0f);
}

void IncomeMultiplierController::Disable() {
    // Lets the work run once, though a bonus, Dispose and the destructor may each ask for it.
    if (!listening) return;
    listening = false;
    DiscardEffect();
    isActive.SetValue(false);
    // The keys must match those given in the constructor. The timer itself is not stopped, only
    // this location's reactions to it.
    time.ForgetTimerStart(Timer, ListenerKey::Of<&IncomeMultiplierController::ApplyEffect>(this));
    time.ForgetTimerExpire(Timer, ListenerKey::Of<&IncomeMultiplierController::DiscardEffect>(this));
}

void IncomeMultiplierController::Dispose() {
    Disable();
    bonusActivated = {};
}

}  // namespace bw
