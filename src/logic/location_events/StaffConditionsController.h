#pragma once

#include "data/economy/SkinsController.h"
#include "data/units/UnitsInfo.h"
#include "logic/location_events/EventProbability.h"
#include "logic/location_events/IEventConditionController.h"
#include "logic/locations/LocationController.h"
#include "logic/units/UnitsController.h"

namespace bw {

// The staff-shortage conditions of location events: modules with worn equipment strike while there are
// guests, each drawn with the record's probability plus up to its maximum addition the fewer staff there
// are against half of the most the location may hire. Off while more than one skin of the staff is
// unlocked. Main thread only; the location and its controllers must outlive it.
class StaffConditionsController final : public IEventConditionController {
public:
    StaffConditionsController(LocationController& location, UnitsController& units,
                              const UnitsInfo& unitsInfo, const SkinsController& skins)
        : location(location), units(units), unitsInfo(unitsInfo), skins(skins) {}

    bool TryGetIsPassed(const LocationEventConditionInfo& conditionInfo, Results& resultDatas) override;

private:
    LocationController& location;
    UnitsController& units;
    const UnitsInfo& unitsInfo;
    const SkinsController& skins;
    EventProbability draw;
};

}  // namespace bw
