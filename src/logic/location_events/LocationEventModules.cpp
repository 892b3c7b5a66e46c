/*
 * Answers the questions that conditions and executors share: which modules are owned and qualify,
 * which units live where, and whether a candidate is struck. Everything is static and reads the
 * current state on each call, so a returned list is a snapshot of raw pointers that does not
 * follow later changes. Kinds are compared by the address of their ids, homes by descriptor.
 */
#include "logic/location_events/LocationEventModules.h"

#include <algorithm>

#include "data/params/ParamIds.h"

namespace bw {

LocationEventModules::Modules LocationEventModules::Owned(const LocationController& location,
                                                          const ModuleId* id) {
    Modules owned;
    for (ModuleController* module : location.Get(id)) {
        if (module && module->IsOwned()) owned.push_back(module);
    }
    return owned;
}

LocationEventModules::Modules LocationEventModules::WithSubmodules(const LocationController& location,
                                                                   const IConditionModule* condition,
                                                                   const SubmoduleTest& test) {
    const ModuleId* id = nullptr;
    std::span<const ModuleId* const> kinds;
    bool anyKind = false;
    if (const auto* self = dynamic_cast<const SelfModulesCondition*>(condition)) {
        id = self->ModuleId();
        // A self condition lists no kinds, so this flag lifts the kind check; without it the empty
        // list would match nothing.
        anyKind = true;
    } else if (const auto* specific = dynamic_cast<const SpecificModulesCondition*>(condition)) {
        id = specific->ModuleId();
        kinds = specific->SpecificModuleIds();
    } else {
        return {};
    }
    Modules candidates;
    for (ModuleController* module : Owned(location, id)) {
        // One owned submodule must meet the kind check and the test together; two that each meet
        // one do not qualify the module.
        const bool qualifies = std::ranges::any_of(module->Submodules(), [&](const ModuleController* sub) {
            return sub->IsOwned() && (anyKind || Contains(kinds, sub->Info().Module())) && test(*sub);
        });
        if (qualifies) candidates.push_back(module);
    }
    return candidates;
}

bool LocationEventModules::IsDefault(const ModuleController& module) {
    const auto& grades = module.Info().Grades();
    ParamEffect price;
    // A module without grades, or whose first grade has no soft-money effect, is not free, so
    // IsUpgraded accepts it even at level 1.
    return !grades.empty() && grades[0].TryGetGrading(ParamIds::MoneySoft(), price) && price.Value() == 0;
}

bool LocationEventModules::IsUpgraded(const ModuleController& module) {
    return !IsDefault(module) || module.LevelValue() > 1;
}

bool LocationEventModules::Contains(std::span<const ModuleId* const> ids, const ModuleId* id) {
    return std::ranges::find(ids, id) != ids.end();
}

bool LocationEventModules::LivesIn(const UnitController& unit, const ModuleController& module) {
    return unit.HomeModuleDescriptor() == module.Descriptor();
}

bool LocationEventModules::AnyLivesIn(const Units& units, const ModuleController& module) {
    return std::ranges::any_of(units,
                               [&module](const UnitController* unit) { return LivesIn(*unit, module); });
}

LocationEventModules::Units LocationEventModules::LivingIn(const Units& units,
                                                           const ModuleController& module) {
    Units living;
    for (UnitController* unit : units) {
        if (LivesIn(*unit, module)) living.push_back(unit);
    }
    return living;
}

LocationEventModules::Units LocationEventModules::LivingIn(const Units& units, const Modules& modules) {
    Units living;
    for (UnitController* unit : units) {
        // Testing all homes per unit adds a unit once at most and keeps the order of the units,
        // even if a module is listed twice.
        if (std::ranges::any_of(modules, [unit](const ModuleController* m) { return LivesIn(*unit, *m); }))
            living.push_back(unit);
    }
    return living;
}

LocationEventModules::Modules LocationEventModules::OwnedSubmodules(ModuleController& module,
                                                                    const ModuleId* id) {
    Modules owned;
    for (ModuleController* sub : module.EnumerateSubmodules(id)) {
        if (sub->IsOwned()) owned.push_back(sub);
    }
    return owned;
}

bool LocationEventModules::Draw(EventProbability& draw, float probability, float factor) {
    // Rounding comes before clamping: 0.9 with a factor of 0.25 becomes 1.15 and then 1, while a
    // sum of 0.004 becomes 0.
    return draw.IsProbable(
        EventProbability::Clamp(EventProbability::CalculateProbability(probability, factor)));
}

}  // namespace bw
