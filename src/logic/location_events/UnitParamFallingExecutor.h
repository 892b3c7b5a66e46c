#pragma once

#include "logic/location_events/IEventConsequenceController.h"
#include "logic/units/UnitsController.h"

namespace bw {

// Sets a param of the units of a group that live in one module kind at a struck module to a value. Keeps
// no state; the units controller must outlive it.
class UnitParamFallingExecutor final : public IEventConsequenceController {
public:
    explicit UnitParamFallingExecutor(UnitsController& units) : units(units) {}

    void Apply(const LocationEventConsequenceInfo& consequenceInfo,
               const LocationEventConditionResultData& conditionResultData,
               ConsequenceResult& consequenceResult) override;
    void Reset() override {}

private:
    UnitsController& units;
};

}  // namespace bw
