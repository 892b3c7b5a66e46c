#pragma once

#include <cstdint>
#include <memory>

#include "data/economy/Bonuses.h"
#include "data/modules/ModuleConditions.h"
#include "data/modules/ModuleId.h"
#include "data/params/ParamId.h"
#include "data/units/UnitsGroup.h"
#include "framework/infos/ScriptableEnum.h"

namespace bw {

class LocationEventConditionsInfo;

// Where a location event can strike and how likely it is: the base probability of one candidate module
// (0 or less switches the event off), the largest addition the situation at a candidate makes to it, and
// the modules that are candidates. Each kind is served by its own condition controller. The two numbers
// are rewritten from the remote values once per run.
class LocationEventConditionInfo
    : public ScriptableEnum<LocationEventConditionsInfo, LocationEventConditionInfo>::Entry {
public:
    float Probability() const { return probability; }
    float CoefficientMax() const { return coefficientMax; }
    const IConditionModule* ConditionModule() const { return conditionModule.get(); }
    void UpdateProbability(float value) { probability = value; }
    void UpdateCoefMax(float value) { coefficientMax = value; }

    void Fields(engine::FieldVisitor& v) override {
        v("probability", probability);
        v("coefficientMax", coefficientMax);
        v("conditionModule", conditionModule);
    }

protected:
    LocationEventConditionInfo() = default;

private:
    float probability = 0;
    float coefficientMax = 0;
    std::shared_ptr<IConditionModule> conditionModule;
};

// Equipment below its level where staff work and guests live; the worse the equipment, the likelier.
class LocationEventModuleLevelConditionInfo final : public LocationEventConditionInfo {
public:
    int32_t MaxLevel() const { return maxLevel; }
    const UnitsGroup* StaffId() const { return staffId; }
    const UnitsGroup* GuestsId() const { return guestsId; }
    const ModuleId* GuestHomeModuleId() const { return guestHomeModuleId; }
    const Bonus* CancellationBonus() const { return cancellationBonus; }
    const IConditionModule* SubmoduleCondition() const { return submoduleCondition.get(); }

    void Fields(engine::FieldVisitor& v) override {
        LocationEventConditionInfo::Fields(v);
        v("maxLevel", maxLevel);
        v("staffId", staffId);
        v("guestsId", guestsId);
        v("guestHomeModuleId", guestHomeModuleId);
        v("cancellationBonus", cancellationBonus);
        v("submoduleCondition", submoduleCondition);
    }

private:
    int32_t maxLevel = 0;
    const UnitsGroup* staffId = nullptr;
    const UnitsGroup* guestsId = nullptr;
    const ModuleId* guestHomeModuleId = nullptr;
    const Bonus* cancellationBonus = nullptr;
    std::shared_ptr<IConditionModule> submoduleCondition;
};

// A need of the guests living in the candidate's need modules; the more critical, the likelier.
class LocationEventNecessityCondionInfo final : public LocationEventConditionInfo {
public:
    const bw::ParamId* ParamId() const { return paramId; }
    const Bonus* CancellationBonus() const { return cancellationBonus; }
    const UnitsGroup* CancellationUnitsGroup() const { return cancellationUnitsGroup; }
    const IModuleNecessityCondition* NecessityConditionModule() const {
        return necessityConditionModule.get();
    }

    void Fields(engine::FieldVisitor& v) override {
        LocationEventConditionInfo::Fields(v);
        v("paramId", paramId);
        v("cancellationBonus", cancellationBonus);
        v("cancellationUnitsGroup", cancellationUnitsGroup);
        v("necessityConditionModule", necessityConditionModule);
    }

private:
    const bw::ParamId* paramId = nullptr;
    const Bonus* cancellationBonus = nullptr;
    const UnitsGroup* cancellationUnitsGroup = nullptr;
    std::shared_ptr<IModuleNecessityCondition> necessityConditionModule;
};

// Too few staff for the guests; the fewer, the likelier.
class LocationEventStaffConditionInfo final : public LocationEventConditionInfo {
public:
    const UnitsGroup* StaffId() const { return staffId; }
    const UnitsGroup* GuestsId() const { return guestsId; }

    void Fields(engine::FieldVisitor& v) override {
        LocationEventConditionInfo::Fields(v);
        v("staffId", staffId);
        v("guestsId", guestsId);
    }

private:
    const UnitsGroup* staffId = nullptr;
    const UnitsGroup* guestsId = nullptr;
};

// The enumeration of every condition record.
class LocationEventConditionsInfo
    : public ScriptableEnum<LocationEventConditionsInfo, LocationEventConditionInfo> {};

}  // namespace bw
