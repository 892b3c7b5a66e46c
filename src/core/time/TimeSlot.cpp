/*
 * Keeps the saved timers in a list ordered by their end, so that the earliest is at the front;
 * each change of an end made here sorts the list again.
 */
#include "core/time/TimeSlot.h"

namespace bw {

TimeSlot::Timer TimeSlot::TryGet(std::string_view timerId) const {
    for (const Timer& timer : timers) {
        if (timer->Id == timerId) return timer;
    }
    return nullptr;
}

TimeSlot::Timer TimeSlot::AddTimer(const std::string& timerId, engine::DateTime time, bool chooseMax) {
    if (Timer existing = TryGet(timerId)) {
        const engine::DateTime end = existing->Time.Value();
        // Replaces the end only if the new one is strictly later, or strictly earlier without
        // chooseMax.
        if (chooseMax ? end < time : time < end) {
            existing->Time.SetValue(time);
            SortTimers();
        }
        return existing;
    }
    return AddTimer(std::make_shared<TimerData>(timerId, time));
}

TimeSlot::Timer TimeSlot::AddTimer(const std::string& timerId, engine::DateTime time,
                                   engine::TimeSpan addDuration) {
    if (Timer existing = TryGet(timerId)) {
        // `time` counts only for a new timer; an existing one is extended from its own end.
        existing->Time.SetValue(existing->Time.Value() + addDuration);
        SortTimers();
        return existing;
    }
    return AddTimer(std::make_shared<TimerData>(timerId, time + addDuration));
}

TimeSlot::Timer TimeSlot::AddTimer(Timer timer) {
    // Needs a sorted list. A negative result is the complement of the insertion index: -3 means
    // index 2.
    const int32_t found = timers.BinarySearch(timer, TimerData::EndsBefore);
    timers.Insert(found >= 0 ? found : ~found, timer);
    return timer;
}

void TimeSlot::SortTimers() {
    timers.Sort(TimerData::EndsBefore);
}

void TimeSlot::RemoveFirstTimer() {
    if (timers.Count() > 0) timers.RemoveAt(0);
}

bool TimeSlot::TryRemoveTimer(std::string_view timerId) {
    bool removed = false;
    // Goes backwards, so a removal does not shift the entries still to be visited.
    for (int32_t i = timers.Count() - 1; i >= 0; --i) {
        if (timers[i]->Id == timerId) {
            timers.RemoveAt(i);
            removed = true;
        }
    }
    return removed;
}

}  // namespace bw
