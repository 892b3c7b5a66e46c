#pragma once

#include <vector>

#include "data/location_events/LocationEventConditionInfo.h"
#include "data/location_events/LocationEventConsequenceInfo.h"
#include "data/location_events/LocationEventId.h"
#include "data/location_events/LocationEventTimeInfo.h"
#include "framework/infos/Info.h"

namespace bw {

// One location event: when it is evaluated, the condition that decides where and whether it strikes,
// and what it does to every module it strikes, in order.
class LocationEventInfo final : public Info<const LocationEventId*> {
public:
    using Consequences = std::vector<const LocationEventConsequenceInfo*>;

    const LocationEventTimeInfo* TimeInfo() const { return timeInfo; }
    const bw::LocationEventConditionInfo* LocationEventConditionInfo() const {
        return locationEventConditionInfo;
    }
    const Consequences& ConsequencesInfo() const { return consequenceInfo; }

    void Fields(engine::FieldVisitor& v) {
        Info::Fields(v);
        v("timeInfo", timeInfo);
        v("locationEventConditionInfo", locationEventConditionInfo);
        v("consequenceInfo", consequenceInfo);
    }

private:
    const LocationEventTimeInfo* timeInfo = nullptr;
    const bw::LocationEventConditionInfo* locationEventConditionInfo = nullptr;
    Consequences consequenceInfo;
};

}  // namespace bw
