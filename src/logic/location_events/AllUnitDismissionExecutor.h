#pragma once

#include <cstddef>

#include "logic/location_events/IEventConsequenceController.h"
#include "logic/units/UnitsController.h"

namespace bw {

// Sends away random units of a whole group: a share of them, or as many as the modules of a kind below
// the struck module call for, always leaving one. A dismissal marked once per job start or end acts for
// the first struck module of the pass only. Main thread only; the units controller must outlive it.
class AllUnitDismissionExecutor final : public IEventConsequenceController {
public:
    explicit AllUnitDismissionExecutor(UnitsController& units) : units(units) {}

    void Apply(const LocationEventConsequenceInfo& consequenceInfo,
               const LocationEventConditionResultData& conditionResultData,
               ConsequenceResult& consequenceResult) override;
    void Reset() override { isComplete = false; }

private:
    // Removes `count` distinct units of the list at random (all of them when it has fewer).
    void RemoveRandom(UnitsController::Units candidates, size_t count,
                      const ConsequencesAllUnitsDismissalInfo& record);

    UnitsController& units;
    bool isComplete = false;
};

}  // namespace bw
