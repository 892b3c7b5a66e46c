#pragma once

#include <vector>

#include "data/location_events/LocationEventsInfo.h"
#include "engine/core/Subscription.h"
#include "foundation/Event.h"
#include "logic/location_events/IEventConditionController.h"
#include "logic/location_events/IEventConsequenceController.h"
#include "logic/locations/LocationController.h"
#include "logic/schedule/ScheduleController.h"

namespace bw {

// The location events of one location. At every start and end of a daily job, while the location is
// shown, each event of that job and moment asks the conditions, in their order, where it strikes; on every
// struck module the executors carry out the event's consequences in order, the location counts the
// occurrence in its slot and OnInvokeEvent tells the screens and the analytics. The tutorial switches it
// off and on with UnSubscribe and Subscribe. Main thread only; the clock, the catalogue, the location and
// the conditions and executors must outlive it.
class LocationEventsController {
public:
    // In registration order.
    using Conditions = std::vector<IEventConditionController*>;
    using Consequences = std::vector<IEventConsequenceController*>;

    // Subscribes at once.
    LocationEventsController(ScheduleController& schedule, const LocationEventsInfo& locationEventsInfo,
                             LocationController& location, Conditions conditions, Consequences consequences);
    LocationEventsController(const LocationEventsController&) = delete;
    LocationEventsController& operator=(const LocationEventsController&) = delete;

    // Listens to the starts and ends of the jobs; nothing when it listens already.
    void Subscribe();
    void UnSubscribe();
    bool IsSubscribed() const { return isSubscribe; }

    // An event struck the module shown by the descriptor; the result holds what remains to do once its
    // message is closed (a listener that keeps it keeps a copy).
    Event<const LocationEventId*, const ModuleDescriptor&, const ConsequenceResult&>& OnInvokeEvent() {
        return onInvokeEvent;
    }

private:
    void CheckJobs(const JobController& job, SheduleInterval moment);
    // The results of the first condition that passes the record; none when none does.
    IEventConditionController::Results Check(const LocationEventConditionInfo& condition);

    ScheduleController& schedule;
    const LocationEventsInfo& locationEventsInfo;
    LocationController& location;
    Conditions conditions;
    Consequences consequences;
    Event<const LocationEventId*, const ModuleDescriptor&, const ConsequenceResult&> onInvokeEvent;
    bool isSubscribe = false;
    engine::Subscription onJobStarted;
    engine::Subscription onJobFinished;
};

}  // namespace bw
