#pragma once

#include <map>
#include <vector>

#include "data/modules/ModuleDescriptor.h"
#include "data/supplies/VisitingInfo.h"
#include "engine/core/Subscription.h"
#include "foundation/Event.h"
#include "logic/schedule/JobController.h"
#include "logic/schedule/ScheduleController.h"
#include "logic/units/UnitsController.h"
#include "logic/units/UnitsLocation.h"

namespace bw {

// The visits of one location: while the visiting job runs, every free unit of the visited group is sent
// to a free visit place, one unit per owned place, drawn at random, until the job's end on the location
// clock. It tries again whenever a place is bought or sold and whenever a unit is released from a module;
// the end of the job clears no assignment, which runs out by itself. Main thread only; the location, its
// clock, units and the record must outlive it.
class VisitingController {
public:
    VisitingController(const VisitingInfo& info, UnitsLocation location, ScheduleController& schedule,
                       UnitsController& units);
    VisitingController(const VisitingController&) = delete;
    VisitingController& operator=(const VisitingController&) = delete;

    const VisitingInfo& Info() const { return info; }
    bool IsVisiting() const { return visitingJob != nullptr; }

    // True when the visiting job starts, false when it ends.
    Event<bool> OnVisitingChanged;

private:
    void OnJobStarted(JobController& job);
    void OnJobFinished(JobController& job);
    void ListenPlaces();
    void ListenUnit(UnitController* unit);
    void UpdateUnits();
    void AssignVacantUnits();

    const VisitingInfo& info;
    UnitsLocation location;
    ScheduleController& schedule;
    UnitsController& units;
    JobController* visitingJob = nullptr;
    // A release during an assignment asks for another pass once this one ends, so no place is given twice.
    bool updating = false;
    bool updateAgain = false;
    std::map<const UnitController*, engine::Subscription> unitSubscriptions;
    std::vector<engine::Subscription> subscriptions;
};

}  // namespace bw
