/*
 * Picks which direct submodules of the struck module lose an upgrade and calls DownUpgrade on
 * them. The variant in the consequence record decides between a plain filter over the owned pieces
 * and a random draw among groups of them. Both ways finish collecting before the first breakdown.
 */
#include "logic/location_events/CrashModuleController.h"

#include <algorithm>
#include <vector>

#include "engine/core/Random.h"
#include "logic/location_events/LocationEventModules.h"

namespace bw {
namespace {

void BreakOwned(ModuleController& module, auto selected) {
    // The pieces are chosen before any breaks, so that what a breakdown sets off cannot change the choice.
    std::vector<ModuleController*> broken;
    for (ModuleController* sub : module.Submodules()) {
        if (sub->IsOwned() && selected(*sub)) broken.push_back(sub);
    }
    for (ModuleController* sub : broken) sub->DownUpgrade();
}

// Two parallel lists stand in for a map: groups[i] holds the pieces whose descriptor index is
// indices[i]. Pieces with the indices 0, 2, 0 give indices {0, 2} and groups of two and one.
void BreakOneGroup(ModuleController& module, const std::vector<const ModuleId*>& kinds) {
    std::vector<int32_t> indices;
    std::vector<std::vector<ModuleController*>> groups;
    for (ModuleController* sub : module.Submodules()) {
        if (!sub->IsOwned() || !LocationEventModules::Contains(kinds, sub->Info().Module()) ||
            !LocationEventModules::IsUpgraded(*sub))
            continue;
        const int32_t index = sub->Descriptor().Index();
        const auto found = std::ranges::find(indices, index);
        if (found != indices.end()) {
            groups[static_cast<size_t>(found - indices.begin())].push_back(sub);
        } else {
            indices.push_back(index);
            groups.push_back({sub});
        }
    }
    // Nothing worth breaking: nothing breaks.
    if (groups.empty()) return;
    // The draw is over groups, not pieces, so a group's size does not enter into it.
    const auto chosen = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(groups.size())));
    for (ModuleController* sub : groups[chosen]) {
        // Ownership is asked again because breaking an earlier piece of the group may have changed
        // it.
        if (sub->IsOwned()) sub->DownUpgrade();
    }
}

}  // namespace

void CrashModuleController::Apply(const LocationEventConsequenceInfo& consequenceInfo,
                                  const LocationEventConditionResultData& conditionResultData,
                                  ConsequenceResult&) {
    const auto* crash = dynamic_cast<const LocationEventConsequencesCrashModuleInfo*>(&consequenceInfo);
    ModuleController* module = conditionResultData.SubModuleModifyConsequenceModule();
    if (!crash || !module) return;
    // A variant that is null or of another kind fails every cast below, and nothing breaks. Only
    // the index-group variant skips pieces that are not upgraded.
    const LocationEventCrashVariantInfo* variant = crash->VariantInfo();
    if (dynamic_cast<const LocationEventBaseCrashModule*>(variant)) {
        BreakOwned(*module, [](const ModuleController&) { return true; });
    } else if (const auto* specific = dynamic_cast<const LocationEventSpecificCrashModules*>(variant)) {
        BreakOwned(*module, [specific](const ModuleController& sub) {
            return LocationEventModules::Contains(specific->Submodules(), sub.Info().Module());
        });
    } else if (const auto* byIndex = dynamic_cast<const CrashSubModuleByIndexGroup*>(variant)) {
        BreakOneGroup(*module, byIndex->Submodules());
    }
}

}  // namespace bw
