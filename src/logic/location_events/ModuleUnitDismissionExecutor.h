#pragma once

#include "logic/location_events/IEventConsequenceController.h"
#include "logic/units/UnitsController.h"

namespace bw {

// Sends away units of a group that live in one module kind at a struck module: the first, all, a random
// one or half of them. Main thread only; the units controller must outlive it.
class ModuleUnitDismissionExecutor final : public IEventConsequenceController {
public:
    explicit ModuleUnitDismissionExecutor(UnitsController& units) : units(units) {}

    void Apply(const LocationEventConsequenceInfo& consequenceInfo,
               const LocationEventConditionResultData& conditionResultData,
               ConsequenceResult& consequenceResult) override;
    void Reset() override {}

private:
    UnitsController::Units Targets(ModuleController& module) const;
    void Remove(UnitController& unit);

    UnitsController& units;
    const ConsequencesModuleUnitsDismissalInfo* info = nullptr;
};

}  // namespace bw
