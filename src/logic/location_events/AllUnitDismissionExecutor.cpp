/*
 * Turns a dismissal record into a number of units to send away, either a percentage of the group
 * or a figure derived from a module count, and passes it to one shared random removal. Only
 * persisted units are counted and drawn. Once a once-only dismissal has been handled, later calls
 * return at once until Reset clears the flag.
 */
#include "logic/location_events/AllUnitDismissionExecutor.h"

#include <cmath>
#include <cstdint>

#include "engine/core/Random.h"
#include "logic/location_events/LocationEventModules.h"

namespace bw {

void AllUnitDismissionExecutor::Apply(const LocationEventConsequenceInfo& consequenceInfo,
                                      const LocationEventConditionResultData& conditionResultData,
                                      ConsequenceResult&) {
    const auto* record = dynamic_cast<const ConsequencesAllUnitsDismissalInfo*>(&consequenceInfo);
    if (!record || !record->Info() || isComplete) return;
    const AllUnitsDismissal& dismissal = *record->Info();
    UnitsController::Units group;
    for (UnitController* unit : units.Get(dismissal.UnitGroupId())) {
        if (units.IsPersisted(*unit)) group.push_back(unit);
    }
    const size_t count = group.size();
    if (const auto* share = dynamic_cast<const AllPercentUnitsDismissal*>(&dismissal)) {
        // Rounds down, so a small share may send nobody: 10 percent of 25 units is 2.5 and removes
        // 2, while 10 percent of 9 removes none.
        const float removed = std::floor(share->Percent() * (static_cast<float>(count) / 100.0f));
        RemoveRandom(std::move(group), removed > 0 ? static_cast<size_t>(removed) : 0, *record);
    } else if (const auto* equal = dynamic_cast<const AllModuleEqualUnitsDismissal*>(&dismissal)) {
        // One unit would have to leave alone; the dismissal waits for a group of two.
        if (count < 2) return;
        ModuleController* module = conditionResultData.UnitsDismissionConsequenceModule();
        const auto modules =
            module ? static_cast<int64_t>(
                         LocationEventModules::OwnedSubmodules(*module, equal->ModuleId()).size())
                   : 0;
        // Half of modules times ratio, rounded up: 5 modules at a ratio of 1 give 2.5 and call for
        // 3.
        const auto called =
            static_cast<int64_t>(std::ceil(static_cast<double>(modules * equal->Ratio()) * 0.5));
        // If 3 are called from a group of 3, only 2 go, so one unit stays.
        const int64_t removed =
            called < static_cast<int64_t>(count) ? called : static_cast<int64_t>(count) - 1;
        RemoveRandom(std::move(group), removed > 0 ? static_cast<size_t>(removed) : 0, *record);
    }
    // Also reached when the number came to 0, which uses up the pass as well; the early return for
    // a small group does not.
    if (dismissal.IsOnceForSchedule()) isComplete = true;
}

void AllUnitDismissionExecutor::RemoveRandom(UnitsController::Units candidates, size_t count,
                                             const ConsequencesAllUnitsDismissalInfo& record) {
    for (size_t i = 0; i < count && !candidates.empty(); ++i) {
        const auto chosen =
            static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())));
        UnitController* unit = candidates[chosen];
        // Leaves the list before it is removed, so no later turn can draw the same unit.
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(chosen));
        units.Remove(*unit, record.IsUnpersist(), record.IsSilentUnpersist());
    }
}

}  // namespace bw
