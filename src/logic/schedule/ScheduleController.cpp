/*
 * Keeps a location's clock and lets income and jobs follow from it. FixedTick carries the flow: it
 * writes the new time into the slot, pays income that has come due, starts or advances jobs,
 * finishes those whose window has closed and raises OnTimeChanged last. Skip changes just the
 * time, so its effects show at the next tick. The constructor must settle the clock before it
 * computes the first income moment from it.
 */
#include "logic/schedule/ScheduleController.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <string>

#include "data/messages/IncomeMessage.h"
#include "data/params/LinkedParamPurpose.h"
#include "data/params/ParamEffect.h"
#include "data/params/ParamIds.h"
#include "data/params/ParamsContainerExtensions.h"
#include "engine/log/Log.h"
#include "engine/text/Rounding.h"

namespace bw {
namespace {

// A duration times a factor, in whole ticks; a result beyond the range (a stopped clock) is the range's end.
engine::TimeSpan Scaled(engine::TimeSpan span, double factor) {
    const double ticks = static_cast<double>(span.Ticks()) * factor;
    // Zero times infinity is not a number: a zero span on a stopped clock takes no time.
    if (std::isnan(ticks)) return engine::TimeSpan::Zero();
    constexpr double Limit = static_cast<double>(std::numeric_limits<int64_t>::max());
    // The limit rounds up to 2^63 as a double, which no longer fits int64_t, so equality must
    // count as overflow before the cast.
    if (ticks >= Limit) return engine::TimeSpan::MaxValue();
    if (ticks <= -Limit) return engine::TimeSpan::MinValue();
    return engine::TimeSpan::FromTicks(static_cast<int64_t>(std::nearbyint(ticks)));
}

}  // namespace

ScheduleController::ScheduleController(ScheduleInfo& info, LocationTimeSlot& slot, const LocationId* location,
                                       const TimeInfo& timeInfo, IParamsContainer& params,
                                       IMessageSender<GameMessage>& messages, float fixedStepSeconds)
    : Controller(info, slot),
      timeInfo(timeInfo),
      params(params),
      messages(messages),
      fixedStep(fixedStepSeconds) {
    const ScheduleInfo::Jobs* jobs = nullptr;
    // Without jobs for the location the schedule stays empty, while clock and income still run.
    if (info.TryGet(location, jobs)) schedule = *jobs;
    SetInitialTime(fixedStepSeconds);
    nextIncomeTime = FirstIncomeTime(CurrentTime().Value(), timeInfo.SoftIncomePeriod());
}

void ScheduleController::SetInitialTime(float fixedStepSeconds) {
    const engine::DateTime saved = Slot().Time.Value();
    if (saved == engine::DateTime::MinValue()) {
        Slot().Time.SetValue(Info().InitialTime());
        return;
    }
    // The step in ticks as the engine's single-precision step gives it.
    const auto stepTicks = static_cast<int64_t>(fixedStepSeconds * 10'000'000.0f);
    // A step below one tick would make the remainder divide by zero, so the saved time stays as it
    // is.
    if (stepTicks <= 0) return;
    // With a step of 200,000 ticks, a saved 1,050,000 resumes at 1,000,000.
    Slot().Time.SetValue(engine::DateTime(saved.Ticks() - saved.Ticks() % stepTicks, saved.Kind()));
}

// From 10:37:20 a period of a day gives the next midnight, an hour gives 11:00, and 15 minutes
// gives 10:45 (37 % 15 = 7, so the anchor is 10:30).
engine::DateTime ScheduleController::FirstIncomeTime(engine::DateTime time, engine::TimeSpan period) {
    engine::DateTime anchor;
    if (period.Days() >= 1) {
        anchor = time - engine::TimeSpan(time.Hour(), time.Minute(), time.Second());
    } else if (period.Hours() >= 1) {
        anchor = time - engine::TimeSpan(0, time.Minute(), time.Second());
    } else {
        const int minutes = period.Minutes();
        const int intoSlot = minutes > 0 ? time.Minute() % minutes : time.Minute();
        anchor = time - engine::TimeSpan(0, intoSlot, time.Second());
    }
    return anchor + period;
}

void ScheduleController::Skip(engine::TimeSpan duration) {
    Slot().Time.SetValue(CurrentTime().Value() + duration);
}

engine::DateTime ScheduleController::GetNextJobTime(const JobId* job) const {
    const auto found = std::ranges::find_if(schedule, [job](const auto& info) { return info->Id() == job; });
    if (found == schedule.end()) return engine::DateTime::MaxValue();
    const engine::DateTime now = CurrentTime().Value();
    const engine::DateTime today = now.Date() + (*found)->TimeBegin();
    // A begin equal to now still counts as today. At 14:00, a job that begins at 09:00 gives
    // tomorrow's 09:00.
    return today < now ? today.AddDays(1) : today;
}

engine::TimeSpan ScheduleController::ToRealTime(engine::TimeSpan gameTime) const {
    // At speed 60 a game hour is one real minute. Speed 0 makes the factor infinite, which Scaled
    // turns into the end of the range.
    return Scaled(gameTime, 1.0 / static_cast<double>(Speed()));
}

engine::TimeSpan ScheduleController::FromRealTime(engine::TimeSpan realTime) const {
    return Scaled(realTime, static_cast<double>(Speed()));
}

void ScheduleController::FixedTick() {
    const engine::TimeSpan step = engine::TimeSpan::FromSeconds(fixedStep * Speed());
    Slot().Time.SetValue(CurrentTime().Value() + step);
    const engine::DateTime now = CurrentTime().Value();
    if (nextIncomeTime <= now) {
        // Counts from the new time: income due at 10:00 but reached at 15:20 with a period of an
        // hour comes next at 16:20. Set before paying, so a payment that returns early or throws
        // is not repeated on the next step.
        nextIncomeTime = now + timeInfo.SoftIncomePeriod();
        PayIncome();
    }
    // Starts come before finishes, so when one window closes as another opens, listeners of
    // OnJobStarted still find the old job active.
    UpdateJobs(now);
    FinishJobs(now);
    OnTimeChanged.Raise(step);
}

void ScheduleController::PayIncome() {
    const ParamId* moneyId = ParamIds::MoneySoft();
    IParam* money = nullptr;
    IParam* generator = nullptr;
    if (!params.TryGetParam(moneyId, money) ||
        !ParamsContainerExtensions::TryGetParam(params, moneyId, LinkedParamPurpose::Generator, generator)) {
        return;
    }
    const double amount =
        engine::Rounding::HalfToEven(generator->Value() * timeInfo.PeriodPercentForHour(), 1);
    IncomeMessage& message = amount >= 0 ? Info().PositiveIncomeMessage() : Info().NegativeIncomeMessage();
    message.SetAmount(amount);
    messages.Send(message);
    params.AddEffect(std::string(IncomeSource), ParamEffect(moneyId, false, amount));
}

void ScheduleController::UpdateJobs(engine::DateTime time) {
    for (const auto& job : schedule) {
        // One job's failure does not stop the jobs after it. The controller is stored before the
        // event, so a throwing listener does not cause a second start.
        try {
            if (!job->TimeRangeContains(time)) continue;
            const auto active = FindActive(*job);
            if (active != activeJobs.end()) {
                (*active)->SetProgress(job->GetProgress(time));
                continue;
            }
            JobController& started = *activeJobs.emplace_back(std::make_unique<JobController>(*job));
            OnJobStarted.Raise(started);
        } catch (...) {
            LogJobFailure("start", *job);
        }
    }
}

void ScheduleController::FinishJobs(engine::DateTime time) {
    finishing.clear();
    for (const auto& active : activeJobs) {
        // Gathered first, because erasing during the walk over activeJobs would invalidate its
        // iterators.
        if (!active->Info().TimeRangeContains(time)) finishing.push_back(&active->Info());
    }
    for (const JobInfo* job : finishing) {
        try {
            OnJobFinished.Raise(**FindActive(*job));
        } catch (...) {
            LogJobFailure("finish", *job);
        }
        // A failing listener must not keep the job running: it would finish again on every step.
        activeJobs.erase(FindActive(*job));
    }
}

std::vector<std::unique_ptr<JobController>>::iterator ScheduleController::FindActive(const JobInfo& job) {
    // Compares addresses, so two jobs with the same id stay distinct.
    return std::ranges::find_if(activeJobs, [&job](const auto& active) { return &active->Info() == &job; });
}

void ScheduleController::LogJobFailure(const char* event, const JobInfo& job) const {
    const std::string name = job.Id() ? job.Id()->Name() : std::string("(no job)");
    // Has to run inside a catch block, where current_exception still holds the failure.
    engine::Log::Exception(std::current_exception(),
                           "ScheduleController: " + std::string(event) + " of " + name);
}

}  // namespace bw
