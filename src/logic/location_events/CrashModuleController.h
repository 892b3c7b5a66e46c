#pragma once

#include "logic/location_events/IEventConsequenceController.h"

namespace bw {

// Breaks equipment of a struck module: all of it, the listed kinds, or one random set of same-index
// pieces. Keeps no state.
class CrashModuleController final : public IEventConsequenceController {
public:
    void Apply(const LocationEventConsequenceInfo& consequenceInfo,
               const LocationEventConditionResultData& conditionResultData,
               ConsequenceResult& consequenceResult) override;
    void Reset() override {}
};

}  // namespace bw
