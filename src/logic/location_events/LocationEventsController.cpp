/*
 * Runs a pass over the events of a job whenever that job starts or ends. A pass finds the struck
 * modules through the conditions, sends each consequence through all executors, records the
 * occurrence and raises the event. The executors keep their once-per-pass state across the whole
 * pass, and are reset only at its end.
 */
#include "logic/location_events/LocationEventsController.h"

namespace bw {

LocationEventsController::LocationEventsController(ScheduleController& schedule,
                                                   const LocationEventsInfo& locationEventsInfo,
                                                   LocationController& location, Conditions conditions,
                                                   Consequences consequences)
    : schedule(schedule),
      locationEventsInfo(locationEventsInfo),
      location(location),
      conditions(std::move(conditions)),
      consequences(std::move(consequences)) {
    Subscribe();
}

void LocationEventsController::Subscribe() {
    // Keeps a repeated call from replacing live subscriptions.
    if (isSubscribe) return;
    // The moment is the event that fired, not the job's progress: a job that ends on the step after its
    // start still has a progress of 0.
    onJobStarted = schedule.OnJobStarted.Subscribe(
        [this](JobController& job) { CheckJobs(job, SheduleInterval::Start); });
    onJobFinished = schedule.OnJobFinished.Subscribe(
        [this](JobController& job) { CheckJobs(job, SheduleInterval::End); });
    isSubscribe = true;
}

void LocationEventsController::UnSubscribe() {
    onJobStarted.Reset();
    onJobFinished.Reset();
    isSubscribe = false;
}

void LocationEventsController::CheckJobs(const JobController& job, SheduleInterval moment) {
    // Leaving before the reset is harmless to the executors' state, as none has been applied in
    // this pass.
    if (!location.IsActive()) return;
    std::vector<LocationEventInfo*> eventsInfoOnJob;
    locationEventsInfo.TryGetEvents(job.Info().Id(), eventsInfoOnJob);
    for (const LocationEventInfo* event : eventsInfoOnJob) {
        if (!event->TimeInfo()->Matches(moment) || !event->LocationEventConditionInfo()) continue;
        const auto conditionResult = Check(*event->LocationEventConditionInfo());
        if (!conditionResult) continue;
        for (const LocationEventConditionResultData& result : *conditionResult) {
            // Fresh for each struck module, so queued actions of one do not reach the listeners of
            // another.
            ConsequenceResult consequenceResult;
            for (const LocationEventConsequenceInfo* consequence : event->ConsequencesInfo()) {
                if (!consequence) continue;
                // Every executor sees every consequence and picks out its own kind by a cast.
                for (IEventConsequenceController* executor : consequences)
                    executor->Apply(*consequence, result, consequenceResult);
            }
            if (event->Id()) location.Slot().SaveLocationEvent(event->Id()->Name(), 1);
            // Raised after the executors, so that listeners get the complete list of actions.
            onInvokeEvent.Raise(event->Id(), result.ViewModuleDescriptor(), consequenceResult);
        }
    }
    // Stands outside the event loop: a once-only consequence applied for one event also blocks
    // that executor for the later events of this pass.
    for (IEventConsequenceController* executor : consequences) executor->Reset();
}

IEventConditionController::Results LocationEventsController::Check(
    const LocationEventConditionInfo& condition) {
    for (IEventConditionController* controller : conditions) {
        IEventConditionController::Results results;
        // The order of the conditions matters, since later ones are not asked after a pass.
        if (controller->TryGetIsPassed(condition, results)) return results;
    }
    return std::nullopt;
}

}  // namespace bw
