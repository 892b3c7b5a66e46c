#pragma once

#include "logic/economy/BonusesController.h"
#include "logic/location_events/EventProbability.h"
#include "logic/location_events/IEventConditionController.h"
#include "logic/location_events/LocationEventModules.h"
#include "logic/locations/LocationController.h"
#include "logic/units/UnitsController.h"

namespace bw {

// The equipment conditions of location events: modules where staff work and guests live strike, each
// drawn with the record's probability plus up to its maximum addition the further their measured
// equipment is below the record's level. Nothing strikes while the cancellation bonus is active. Main
// thread only; the location and its controllers must outlive it.
class ModuleLevelConditionController final : public IEventConditionController {
public:
    ModuleLevelConditionController(LocationController& location, UnitsController& units,
                                   BonusesController& bonuses)
        : location(location), units(units), bonuses(bonuses) {}

    bool TryGetIsPassed(const LocationEventConditionInfo& conditionInfo, Results& resultDatas) override;

private:
    using Units = LocationEventModules::Units;

    float Factor(const ModuleController& measured) const;

    LocationController& location;
    UnitsController& units;
    BonusesController& bonuses;
    EventProbability draw;
    const LocationEventModuleLevelConditionInfo* info = nullptr;
    Units staffControllers;
    Units unitControllers;
};

}  // namespace bw
