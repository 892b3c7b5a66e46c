/*
 * Narrows the modules of the condition down to those with resident staff, resident guests and a
 * measurable piece of equipment, then draws for each one left. The record and both unit lists are
 * kept in members and replaced by later calls, so Factor relies on the record set by the call in
 * progress.
 */
#include "logic/location_events/ModuleLevelConditionController.h"

#include <algorithm>
#include <vector>

namespace bw {
namespace {

ModuleController* FirstSubmodule(const ModuleController& module, auto test) {
    const auto& submodules = module.Submodules();
    const auto found = std::ranges::find_if(submodules, test);
    return found != submodules.end() ? *found : nullptr;
}

}  // namespace

bool ModuleLevelConditionController::TryGetIsPassed(const LocationEventConditionInfo& conditionInfo,
                                                    Results& resultDatas) {
    resultDatas.reset();
    info = dynamic_cast<const LocationEventModuleLevelConditionInfo*>(&conditionInfo);
    if (!info) return false;
    // A base probability of 0 rules the event out, even though the factor could have raised it.
    if (bonuses.IsActive(info->CancellationBonus()) || info->Probability() <= 0) return false;
    staffControllers = units.Get(info->StaffId());
    unitControllers = units.Get(info->GuestsId());
    if (staffControllers.empty() || unitControllers.empty()) return false;

    std::vector<LocationEventConditionResultData> results;
    const auto* measuredCondition = dynamic_cast<const SpecificModulesCondition*>(info->SubmoduleCondition());
    for (ModuleController* candidate : LocationEventModules::WithSubmodules(
             location, info->ConditionModule(), [](const ModuleController&) { return true; })) {
        // Staff must have the candidate itself as home, while guests must live in owned home
        // modules below it.
        if (!LocationEventModules::AnyLivesIn(staffControllers, *candidate)) continue;
        const auto homes = LocationEventModules::OwnedSubmodules(*candidate, info->GuestHomeModuleId());
        if (LocationEventModules::LivingIn(unitControllers, homes).empty()) continue;
        if (!measuredCondition) continue;
        // The measured piece sits two levels down: the holder is a direct submodule of the
        // candidate, and the piece a direct submodule of the holder. The first match counts on
        // both levels.
        ModuleController* holder = FirstSubmodule(*candidate, [measuredCondition](const ModuleController* m) {
            return m->Info().Module() == measuredCondition->ModuleId();
        });
        if (!holder) continue;
        ModuleController* measured = FirstSubmodule(*holder, [measuredCondition](const ModuleController* m) {
            return LocationEventModules::Contains(measuredCondition->SpecificModuleIds(), m->Info().Module());
        });
        if (!measured) continue;
        // Drawn last, so candidates that fail an earlier check use up no random number.
        if (!LocationEventModules::Draw(draw, info->Probability(), Factor(*measured))) continue;
        // The event is shown on the holder, equipment breaks in the candidate, unit params are set
        // below the holder's parent, and dismissals count modules below the holder.
        results.emplace_back(holder->Descriptor(), candidate, holder->Parent(), holder);
    }
    if (results.empty()) return false;
    resultDatas = std::move(results);
    return true;
}

float ModuleLevelConditionController::Factor(const ModuleController& measured) const {
    const int32_t level = measured.LevelValue();
    // Without a positive level to reach there is no shortfall to measure.
    if (info->MaxLevel() <= 0 || level >= info->MaxLevel()) return 0.0f;
    const float coefficientMax = info->CoefficientMax();
    // Level 1 of 4 with a maximum of 0.2 adds 0.15; level 0 adds the full 0.2.
    return coefficientMax -
           coefficientMax * (static_cast<float>(level) / static_cast<float>(info->MaxLevel()));
}

}  // namespace bw
