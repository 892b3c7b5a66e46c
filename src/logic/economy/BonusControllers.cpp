/*
 * Applies bonuses to a location. Each controller resolves its bonus and the systems it changes
 * from its own scope, then works in the constructor or, where the location must be ready first, in
 * an Apply that an event can start. Dispose takes lasting effects back out, mostly by passing the
 * same name or effect again, while earned money and necessity limits stay.
 * BonusControllers::Register has to run before bonuses get their scopes.
 */
#include "logic/economy/BonusControllers.h"

#include "data/params/LinkedParamPurpose.h"
#include "data/params/ParamIds.h"
#include "engine/log/Log.h"

namespace bw {

BankBonusController::BankBonusController(engine::Container& container)
    : BonusController(container.Resolve<BankBonus>()),
      bank(container.Resolve<BankController>()),
      constructions(container.Resolve<ConstructionsController>()) {
    // The bank takes the duration as a TimeSpan and the constructions take it in seconds, so a
    // bonus of 2 hours adds 7200 there. Dispose removes both by the bonus's name alone.
    bank.AddBankDuration(BonusInfo().Name(), BonusInfo().Duration());
    constructions.AddConstructionDuration(BonusInfo().Name(), BonusInfo().Duration().TotalSeconds());
}

void BankBonusController::Dispose() {
    bank.RemoveBankDuration(BonusInfo().Name());
    constructions.RemoveConstructionDuration(BonusInfo().Name());
}

BuildDurationBonusController::BuildDurationBonusController(engine::Container& container)
    : BonusController(container.Resolve<BuildDurationParamBonus>()),
      location(container.Resolve<LocationController>()) {
    // The subscription covers a location that is not active yet, the check below it one that
    // already is. Apply drops the subscription, so a later activation does not add the effect
    // again.
    activated = location.OnActivated().Subscribe([this](bool active) {
        if (active) Apply();
    });
    if (location.IsActive()) Apply();
}

void BuildDurationBonusController::Apply() {
    activated = {};
    const ParamEffect& effect = BonusInfo().Effect();
    for (ModuleController* module : location.Modules()) {
        IParam* param = nullptr;
        if (!module || !module->TryGetUpgradeDuration(param)) continue;
        auto* duration = dynamic_cast<ParamAccumulator*>(param);
        // Only an accumulator can carry a named change. A duration that is not above zero is left
        // alone, so an additive effect gives no upgrade time to a module that has none.
        if (!duration || !(duration->Value() > 0)) continue;
        if (effect.IsMultiplier()) {
            duration->Multiply(BonusInfo().Name(), effect.Value());
        } else {
            duration->Add(BonusInfo().Name(), effect.Value());
        }
        // Records just the accumulators changed here, so Dispose leaves skipped modules alone and
        // undoes nothing if the location was never activated. These are raw pointers: the modules'
        // params must still exist at that point.
        changed.push_back(duration);
    }
}

void BuildDurationBonusController::Dispose() {
    activated = {};
    for (ParamAccumulator* duration : changed) {
        if (BonusInfo().Effect().IsMultiplier()) {
            duration->UnMultiply(BonusInfo().Name());
        } else {
            duration->UnAdd(BonusInfo().Name());
        }
    }
    changed.clear();
}

GuestExitIncomeBonusController::GuestExitIncomeBonusController(engine::Container& container)
    : BonusController(container.Resolve<GuestExitIncomeParamBonus>()),
      units(container.Resolve<UnitsController>()) {
    units.AddExitRate(BonusInfo().Effect());
}

void GuestExitIncomeBonusController::Dispose() {
    units.RemoveExitRate(BonusInfo().Effect());
}

IncomeBonusController::IncomeBonusController(engine::Container& container)
    : BonusController(container.Resolve<IncomeBonus>()), params(container.Resolve<IParamsContainer>()) {
    const ParamInfo* soft = nullptr;
    const ParamId* generator = nullptr;
    // The bonus acts on the param linked to soft money as its generator, not on the money itself.
    // Without that link nothing is added and the effect keeps its default.
    if (!params.Info().TryGet(ParamIds::MoneySoft(), soft) || !soft ||
        !soft->TryGet(LinkedParamPurpose::Generator, generator)) {
        return;
    }
    // Built as a multiplier: with no other effects, a rate of 1.5 turns a generator of 100 into
    // 150. It is kept in the field because Dispose has to pass the same effect back.
    effect = ParamEffect(generator, true, BonusInfo().Rate());
    params.AddEffect(BonusInfo().Name(), effect);
}

void IncomeBonusController::Dispose() {
    // No param id means the constructor found no generator and added nothing.
    if (effect.ParamId()) params.RemoveEffect(BonusInfo().Name(), effect);
}

MoneyBonusController::MoneyBonusController(engine::Container& container)
    : BonusController(container.Resolve<MoneyBonus>()) {
    const MoneyBonus& bonus = BonusInfo();
    const std::string money = "[" + (bonus.Money() ? bonus.Money()->Formatted() : std::string()) + "]";
    // BonusesController puts the start info into the scope. A bonus restored from the slot is not
    // new and stops here, otherwise its money would be earned again whenever the controller is
    // made.
    if (!container.Resolve<BonusStartInfo>().IsNew) {
        engine::Log::Info("Money bonus is old, skipping " + money);
        return;
    }
    engine::Log::Info("Money bonus delivering " + money);
    container.Resolve<TradeController>().Earn(bonus.Money(), bonus.Source(), bonus.MethodObtaining());
}

NecessityBonusController::NecessityBonusController(engine::Container& container)
    : BonusController(container.Resolve<NecessityBonus>()) {
    const NecessityBonus& bonus = BonusInfo();
    // Writes the range into NecessitiesInfo itself instead of adding a named effect, so it
    // outlives this controller.
    container.Resolve<NecessitiesInfo>().SetParamLimits(bonus.NecessityId(), bonus.Range().Min(),
                                                        bonus.Range().Max());
}

NecessityParamBonusController::NecessityParamBonusController(engine::Container& container)
    : BonusController(container.Resolve<NecessityParamBonus>()),
      necessities(container.Resolve<INecessityEffects>()) {
    necessities.AddEffect(BonusInfo().Name(), BonusInfo().Effect());
}

void NecessityParamBonusController::Dispose() {
    necessities.RemoveEffect(BonusInfo().Name(), BonusInfo().Effect());
}

RemoveAdsBonusController::RemoveAdsBonusController(engine::Container& container)
    : BonusController(container.Resolve<RemoveAdsBonus>()), ads(container.Resolve<AdsSlot>()) {
    ads.BypassRewarded.SetValue(true);
    ads.BypassInterstitial.SetValue(true);
}

void RemoveAdsBonusController::Dispose() {
    ads.BypassRewarded.SetValue(false);
    ads.BypassInterstitial.SetValue(false);
}

ResearchSpeedBonusController::ResearchSpeedBonusController(engine::Container& container)
    : BonusController(container.Resolve<ResearchSpeedParamBonus>()),
      params(container.Resolve<IParamsContainer>()) {
    params.AddEffect(BonusInfo().Name(), BonusInfo().Effect());
}

void ResearchSpeedBonusController::Dispose() {
    params.RemoveEffect(BonusInfo().Name(), BonusInfo().Effect());
}

StaffCapacityBonusController::StaffCapacityBonusController(engine::Container& container)
    : BonusController(container.Resolve<StaffCapacityParamBonus>()),
      params(container.Resolve<IParamsContainer>()) {
    auto& location = container.Resolve<LocationController>();
    // Adds the effect at once if registration is over, otherwise when the event comes.
    if (location.IsRegistrationFinished()) {
        Apply();
    } else {
        registrationFinished = location.OnRegistrationFinished().Subscribe([this] { Apply(); });
    }
}

void StaffCapacityBonusController::Apply() {
    registrationFinished = {};
    params.AddEffect(BonusInfo().Name(), BonusInfo().Effect());
    applied = true;
}

void StaffCapacityBonusController::Dispose() {
    registrationFinished = {};
    // Disposed before registration finished, the bonus has added nothing to remove. Clearing the
    // flag afterwards keeps a second Dispose from removing the effect twice.
    if (applied) params.RemoveEffect(BonusInfo().Name(), BonusInfo().Effect());
    applied = false;
}

StaffSpeedBonusController::StaffSpeedBonusController(engine::Container& container)
    : BonusController(container.Resolve<StaffSpeedParamBonus>()),
      location(container.Resolve<LocationController>()),
      units(container.Resolve<UnitsController>()) {
    activated = location.OnActivated().Subscribe([this](bool active) {
        if (active) Apply();
    });
    if (location.IsActive()) Apply();
}

bool StaffSpeedBonusController::IsOfGroup(const UnitController& unit) const {
    const UnitsGroup* group = BonusInfo().Group();
    // A missing group on either side never matches. The test is an ordering and not equality, so
    // units whose group compares below the bonus's group count as well.
    return group && unit.Group() && *unit.Group() <= *group;
}

void StaffSpeedBonusController::Apply() {
    activated = {};
    for (UnitController* unit : units.Get(BonusInfo().Group())) {
        if (unit) unit->AddEffect(BonusInfo().Name(), BonusInfo().Effect());
    }
    // The loop above reaches only the units present now. Listening starts here and not in the
    // constructor, so a unit added before activation gets the effect from the loop alone and not
    // twice.
    unitAdded = units.OnUnitAdded.Subscribe([this](UnitController* unit) {
        if (unit && IsOfGroup(*unit)) unit->AddEffect(BonusInfo().Name(), BonusInfo().Effect());
    });
}

void StaffSpeedBonusController::Dispose() {
    activated = {};
    for (UnitController* unit : units.Get(BonusInfo().Group())) {
        if (unit) unit->RemoveEffect(BonusInfo().Name(), BonusInfo().Effect());
    }
}

// Kinds that only have to be present are paired too, because BonusesController lists a bonus as
// active only when it has a controller. A new kind needs its own line here.
void BonusControllers::Register() {
    PresenceBonusController<ActivationBonus>::RegisterInCoupleFactory();
    PresenceBonusController<PatientDischarge>::RegisterInCoupleFactory();
    PresenceBonusController<CancellationBonus>::RegisterInCoupleFactory();
    PresenceBonusController<ConstructionPriceParamBonus>::RegisterInCoupleFactory();
    PresenceBonusController<GuestExitExtraParamBonus>::RegisterInCoupleFactory();
    PresenceBonusController<StaffPriceParamBonus>::RegisterInCoupleFactory();
    BankBonusController::RegisterInCoupleFactory();
    BuildDurationBonusController::RegisterInCoupleFactory();
    GuestExitIncomeBonusController::RegisterInCoupleFactory();
    IncomeBonusController::RegisterInCoupleFactory();
    MoneyBonusController::RegisterInCoupleFactory();
    NecessityBonusController::RegisterInCoupleFactory();
    NecessityParamBonusController::RegisterInCoupleFactory();
    RemoveAdsBonusController::RegisterInCoupleFactory();
    ResearchSpeedBonusController::RegisterInCoupleFactory();
    StaffCapacityBonusController::RegisterInCoupleFactory();
    StaffSpeedBonusController::RegisterInCoupleFactory();
}

}  // namespace bw
