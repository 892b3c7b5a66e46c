#pragma once

#include "data/location_events/LocationEventConsequenceInfo.h"
#include "logic/location_events/LocationEventResults.h"

namespace bw {

// Carries out the consequences of the kind it serves on a struck module; others are ignored.
class IEventConsequenceController {
public:
    virtual ~IEventConsequenceController() = default;
    virtual void Apply(const LocationEventConsequenceInfo& consequenceInfo,
                       const LocationEventConditionResultData& conditionResultData,
                       ConsequenceResult& consequenceResult) = 0;
    // After every job start or end: what acts once per pass may act again.
    virtual void Reset() = 0;
};

}  // namespace bw
