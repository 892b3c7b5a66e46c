/*
 * Places an event's window relative to the first launch. StartDate and EndDate are worked out from
 * the record on each call, and UpdateTime compares them with the clock to publish the time left
 * and to close the event for good.
 */
#include "logic/schedule/RelativeScheduleController.h"

#include <algorithm>

namespace bw {
namespace {

// A window beyond the calendar ends at its last day.
engine::DateTime AddClamped(engine::DateTime date, engine::TimeSpan span) {
    const int64_t room = engine::DateTime::MaxValue().Ticks() - date.Ticks();
    // Compares with the remaining room instead of adding first, which could overflow.
    if (span.Ticks() > room) return engine::DateTime(engine::DateTime::MaxValue().Ticks(), date.Kind());
    // A span of -150 ticks on a date of 100 ticks becomes -100, so the date stops at tick 0.
    return date.AddTicks(std::max(span.Ticks(), -date.Ticks()));
}

}  // namespace

RelativeScheduleController::RelativeScheduleController(engine::Container& container)
    : RealEventScheduleController(container), time(container.Resolve<TimeController>()) {}

engine::DateTime RelativeScheduleController::FirstLaunch() const {
    const engine::DateTime first = time.Slot().FirstSessionStartTime.Value();
    return first.Kind() == engine::DateTimeKind::Utc ? first : first.ToUniversalTime();
}

engine::DateTime RelativeScheduleController::StartDate() const {
    const RelativeScheduleInfo* info = ScheduleInfo();
    if (!info) return engine::DateTime::MaxValue();
    return AddClamped(FirstLaunch(), info->DelayAfterFirstLaunch());
}

engine::DateTime RelativeScheduleController::EndDate() const {
    const RelativeScheduleInfo* info = ScheduleInfo();
    if (!info) return engine::DateTime::MaxValue();
    return AddClamped(StartDate(), info->Duration());
}

bool RelativeScheduleController::IsAvailable() const {
    if (!ScheduleInfo()) return false;
    const engine::DateTime now = time.Now();
    return StartDate() <= now && now <= EndDate();
}

void RelativeScheduleController::UpdateTime() {
    if (state != State::Expected) return;
    const engine::DateTime now = time.Now();
    if (IsAvailable()) {
        // The state stays Expected during the window: for one from 10:00 to 12:00, 11:00 gives an
        // endTime of 1 h, and 13:00 gives a startTime of -3 h and Ended.
        endTime.SetValue(EndDate() - now);
        return;
    }
    startTime.SetValue(StartDate() - now);
    state = now < StartDate() ? State::Expected : State::Ended;
}

}  // namespace bw
