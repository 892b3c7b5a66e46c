#pragma once

#include <string>
#include <vector>

#include "core/trade/TradeController.h"
#include "data/economy/AdsSlot.h"
#include "data/economy/BonusKinds.h"
#include "data/params/IParamsContainer.h"
#include "data/supplies/NecessitiesInfo.h"
#include "engine/core/Subscription.h"
#include "engine/di/Container.h"
#include "logic/economy/BankController.h"
#include "logic/economy/BonusController.h"
#include "logic/locations/LocationController.h"
#include "logic/modules/ConstructionsController.h"
#include "logic/supplies/INecessityEffects.h"
#include "logic/units/UnitsController.h"

namespace bw {

// The controllers of the bonus kinds, one per kind that does something in the location; each applies its
// effect when made (under the bonus's name as source) and undoes it when disposed.

// A kind whose presence alone counts: others ask whether it is active, or read its value.
template <class TInfo>
class PresenceBonusController final : public BonusController<TInfo, PresenceBonusController<TInfo>> {
public:
    explicit PresenceBonusController(engine::Container& container)
        : BonusController<TInfo, PresenceBonusController<TInfo>>(container.Resolve<TInfo>()) {}
    void Dispose() override {}
};

// A longer bank, and as much more construction time per absence.
class BankBonusController final : public BonusController<BankBonus, BankBonusController> {
public:
    explicit BankBonusController(engine::Container& container);
    void Dispose() override;

private:
    BankController& bank;
    ConstructionsController& constructions;
};

// Shorter upgrades of the modules whose upgrade takes time, from the location's first activation on.
class BuildDurationBonusController final
    : public BonusController<BuildDurationParamBonus, BuildDurationBonusController> {
public:
    explicit BuildDurationBonusController(engine::Container& container);
    void Dispose() override;

private:
    void Apply();

    LocationController& location;
    std::vector<ParamAccumulator*> changed;
    engine::Subscription activated;
};

class GuestExitIncomeBonusController final
    : public BonusController<GuestExitIncomeParamBonus, GuestExitIncomeBonusController> {
public:
    explicit GuestExitIncomeBonusController(engine::Container& container);
    void Dispose() override;

private:
    UnitsController& units;
};

// The money generator multiplied by the rate.
class IncomeBonusController final : public BonusController<IncomeBonus, IncomeBonusController> {
public:
    explicit IncomeBonusController(engine::Container& container);
    void Dispose() override;

private:
    IParamsContainer& params;
    ParamEffect effect;
};

// Money earned once, when granted here; a saved bonus earns nothing again.
class MoneyBonusController final : public BonusController<MoneyBonus, MoneyBonusController> {
public:
    explicit MoneyBonusController(engine::Container& container);
    void Dispose() override {}
};

// New limits of a need, for the run.
class NecessityBonusController final : public BonusController<NecessityBonus, NecessityBonusController> {
public:
    explicit NecessityBonusController(engine::Container& container);
    void Dispose() override {}
};

class NecessityParamBonusController final
    : public BonusController<NecessityParamBonus, NecessityParamBonusController> {
public:
    explicit NecessityParamBonusController(engine::Container& container);
    void Dispose() override;

private:
    INecessityEffects& necessities;
};

// No rewarded videos and no interstitials.
class RemoveAdsBonusController final : public BonusController<RemoveAdsBonus, RemoveAdsBonusController> {
public:
    explicit RemoveAdsBonusController(engine::Container& container);
    void Dispose() override;

private:
    AdsSlot& ads;
};

class ResearchSpeedBonusController final
    : public BonusController<ResearchSpeedParamBonus, ResearchSpeedBonusController> {
public:
    explicit ResearchSpeedBonusController(engine::Container& container);
    void Dispose() override;

private:
    IParamsContainer& params;
};

// More staff places, once the location's modules are registered.
class StaffCapacityBonusController final
    : public BonusController<StaffCapacityParamBonus, StaffCapacityBonusController> {
public:
    explicit StaffCapacityBonusController(engine::Container& container);
    void Dispose() override;

private:
    void Apply();

    IParamsContainer& params;
    bool applied = false;
    engine::Subscription registrationFinished;
};

// Faster staff of a group: every unit of it from the location's first activation on, and every unit of it
// added later.
class StaffSpeedBonusController final
    : public BonusController<StaffSpeedParamBonus, StaffSpeedBonusController> {
public:
    explicit StaffSpeedBonusController(engine::Container& container);
    void Dispose() override;

private:
    void Apply();
    bool IsOfGroup(const UnitController& unit) const;

    LocationController& location;
    UnitsController& units;
    engine::Subscription activated;
    engine::Subscription unitAdded;
};

// Pairs every kind with its controller; run once at start-up.
class BonusControllers {
public:
    static void Register();
};

}  // namespace bw
