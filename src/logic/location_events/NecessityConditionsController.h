#pragma once

#include "logic/economy/BonusesController.h"
#include "logic/location_events/EventProbability.h"
#include "logic/location_events/IEventConditionController.h"
#include "logic/location_events/LocationEventModules.h"
#include "logic/locations/LocationController.h"
#include "logic/supplies/NecessitiesController.h"
#include "logic/units/UnitsController.h"

namespace bw {

// The need conditions of location events: modules whose guests are in need strike, each drawn with the
// record's probability plus up to its maximum addition the more critical the neediest guest is. Nothing
// strikes while the cancellation bonus is active and a unit of the cancellation group is there. Main
// thread only; the location and its controllers must outlive it.
class NecessityConditionsController final : public IEventConditionController {
public:
    static constexpr const char* GroupGuestsName = "Guests";

    NecessityConditionsController(LocationController& location, UnitsController& units,
                                  NecessitiesController& necessities, BonusesController& bonuses)
        : location(location), units(units), necessities(necessities), bonuses(bonuses) {}

    bool TryGetIsPassed(const LocationEventConditionInfo& conditionInfo, Results& resultDatas) override;

private:
    using Modules = LocationEventModules::Modules;
    using Units = LocationEventModules::Units;

    Modules Candidates() const;
    // The rooms below the top modules whose furniture makes a whole, worn set where the staff live.
    Modules RoomCandidates(const SpecificModuleWithSubmoduleCondition& condition) const;
    // The modules holding the needs measured for the candidate.
    Modules NeedModules(ModuleController& candidate) const;
    float Factor(const Units& homedGuests) const;

    LocationController& location;
    UnitsController& units;
    NecessitiesController& necessities;
    BonusesController& bonuses;
    EventProbability draw;
    const LocationEventNecessityCondionInfo* info = nullptr;
    Units staffControllers;
};

}  // namespace bw
