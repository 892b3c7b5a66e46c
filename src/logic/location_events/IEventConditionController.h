#pragma once

#include <optional>
#include <vector>

#include "data/location_events/LocationEventConditionInfo.h"
#include "logic/location_events/LocationEventResults.h"

namespace bw {

// Decides where a location event of the condition kinds it serves strikes.
class IEventConditionController {
public:
    using Results = std::optional<std::vector<LocationEventConditionResultData>>;

    virtual ~IEventConditionController() = default;
    // Sets the results to none first; false for a record of a kind it does not serve or an event that
    // strikes nothing, otherwise true with one result per struck module.
    virtual bool TryGetIsPassed(const LocationEventConditionInfo& conditionInfo, Results& resultDatas) = 0;
};

}  // namespace bw
