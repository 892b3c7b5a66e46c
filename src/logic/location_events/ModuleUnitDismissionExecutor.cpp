/*
 * Removes units of the record's group that live at the struck module. Apply keeps the record in
 * info, which Targets and Remove read afterwards, so neither may run before it. Targets picks who
 * qualifies, and the record's method then decides how many of those are removed.
 */
#include "logic/location_events/ModuleUnitDismissionExecutor.h"

#include "engine/core/Random.h"
#include "logic/location_events/LocationEventModules.h"

namespace bw {

void ModuleUnitDismissionExecutor::Apply(const LocationEventConsequenceInfo& consequenceInfo,
                                         const LocationEventConditionResultData& conditionResultData,
                                         ConsequenceResult&) {
    info = dynamic_cast<const ConsequencesModuleUnitsDismissalInfo*>(&consequenceInfo);
    ModuleController* module = conditionResultData.UnitsDismissionConsequenceModule();
    if (!info || !module) return;
    const UnitsController::Units targets = Targets(*module);
    using Type = ConsequencesModuleUnitsDismissalInfo::DismissalType;
    switch (info->DismissalMethod()) {
        case Type::First:
            if (!targets.empty()) Remove(*targets.front());
            break;
        case Type::All:
            for (UnitController* unit : targets) Remove(*unit);
            break;
        case Type::Random:
            // Nobody to choose from: nobody goes.
            if (!targets.empty())
                Remove(*targets[static_cast<size_t>(
                    engine::Random::Range(0, static_cast<int>(targets.size())))]);
            break;
        case Type::Half: {
            // Half rounds down, but a single unit still goes: 5 targets remove 2, 1 removes 1 and
            // 0 removes none.
            const size_t count = targets.size() < 2 ? targets.size() : targets.size() / 2;
            for (size_t i = 0; i < count; ++i) Remove(*targets[i]);
            break;
        }
    }
}

UnitsController::Units ModuleUnitDismissionExecutor::Targets(ModuleController& module) const {
    const UnitsController::Units group = units.Get(info->UnitGroupId());
    // When the struck module is itself of the target kind, the whole group is looked up in it.
    // Otherwise the homes are its owned submodules of that kind, and units that are not persisted
    // are left out first.
    if (module.Info().Module() == info->TargetModuleId())
        return LocationEventModules::LivingIn(group, module);
    UnitsController::Units persisted;
    for (UnitController* unit : group) {
        if (units.IsPersisted(*unit)) persisted.push_back(unit);
    }
    return LocationEventModules::LivingIn(
        persisted, LocationEventModules::OwnedSubmodules(module, info->TargetModuleId()));
}

void ModuleUnitDismissionExecutor::Remove(UnitController& unit) {
    units.Remove(unit, info->IsUnpersist(), info->IsSilentUnpersist());
}

}  // namespace bw
