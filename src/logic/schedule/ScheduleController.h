#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/messages/IMessageSender.h"
#include "core/time/TimeInfo.h"
#include "data/locations/LocationId.h"
#include "data/locations/LocationTimeSlot.h"
#include "data/messages/GameMessage.h"
#include "data/params/IParamsContainer.h"
#include "data/schedule/JobId.h"
#include "data/schedule/ScheduleInfo.h"
#include "engine/di/IFixedTickable.h"
#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"
#include "foundation/Event.h"
#include "foundation/IReadOnlyReactive.h"
#include "framework/managers/Controller.h"
#include "logic/schedule/JobController.h"

namespace bw {

// The clock of one location. Every fixed step it moves the location time (saved in the location time slot)
// by the step × the schedule's time speed × TimeScale, pays at most one period of soft income into the
// location's money with its game message, starts, advances and finishes the jobs of the location's day
// whose window holds the new time of day, and raises OnTimeChanged with the game time that passed. It runs
// for every owned location, shown or not. Active jobs are not saved: after a restart the jobs whose window
// holds the clock start again on the first step.
class ScheduleController final : public Controller<ScheduleInfo, LocationTimeSlot>,
                                 public engine::IFixedTickable {
public:
    // The source under which incomes are added to the money.
    static constexpr std::string_view IncomeSource = "ScheduleController";

    // A clock that never ran starts at the schedule's initial time; a saved one resumes cut down to a whole
    // number of fixed steps of `fixedStepSeconds`.
    ScheduleController(ScheduleInfo& info, LocationTimeSlot& slot, const LocationId* location,
                       const TimeInfo& timeInfo, IParamsContainer& params,
                       IMessageSender<GameMessage>& messages, float fixedStepSeconds);

    const IReadOnlyReactive<engine::DateTime>& CurrentTime() const { return Slot().Time; }
    // The location's jobs in schedule order; empty when the schedule has none for it.
    const ScheduleInfo::Jobs& Schedule() const { return schedule; }
    // The jobs running now, in the order they started.
    const std::vector<std::unique_ptr<JobController>>& ActiveJobs() const { return activeJobs; }
    // When the next income is due.
    engine::DateTime NextIncomeTime() const { return nextIncomeTime; }
    // An extra multiplier of the clock's speed, 1 at first.
    float TimeScale() const { return timeScale; }
    void SetTimeScale(float scale) { timeScale = scale; }

    // Moves the clock at once; incomes and jobs follow on the next step.
    void Skip(engine::TimeSpan duration);
    // The next start of the first job of that kind: today's begin time on the location clock, or
    // tomorrow's when it has passed; the largest date-time when the schedule has no such job.
    engine::DateTime GetNextJobTime(const JobId* job) const;

    // Game time to real time and back at the clock's current speed. A stopped clock takes for ever to
    // reach any game time beyond 0.
    engine::TimeSpan ToRealTime(engine::TimeSpan gameTime) const;
    engine::TimeSpan FromRealTime(engine::TimeSpan realTime) const;
    float ToRealSeconds(float gameSeconds) const { return gameSeconds / Speed(); }

    void FixedTick() override;

    Event<JobController&> OnJobStarted;
    Event<JobController&> OnJobFinished;
    // Raised once per step with the game time that passed (zero while the clock stands).
    Event<engine::TimeSpan> OnTimeChanged;

    // The first income moment after `time`: the end of the period's slot of the day, hour or minutes that
    // holds the time, the fraction of its second kept.
    static engine::DateTime FirstIncomeTime(engine::DateTime time, engine::TimeSpan period);

private:
    float Speed() const { return Info().TimeSpeed() * timeScale; }
    void SetInitialTime(float fixedStepSeconds);
    void PayIncome();
    void UpdateJobs(engine::DateTime time);
    void FinishJobs(engine::DateTime time);
    std::vector<std::unique_ptr<JobController>>::iterator FindActive(const JobInfo& job);
    void LogJobFailure(const char* event, const JobInfo& job) const;

    const TimeInfo& timeInfo;
    IParamsContainer& params;
    IMessageSender<GameMessage>& messages;
    ScheduleInfo::Jobs schedule;
    std::vector<std::unique_ptr<JobController>> activeJobs;
    // Reused every step.
    std::vector<const JobInfo*> finishing;
    float fixedStep;
    float timeScale = 1;
    engine::DateTime nextIncomeTime;
};

}  // namespace bw
