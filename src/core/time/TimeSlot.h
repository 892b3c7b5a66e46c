#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/time/AbsenceState.h"
#include "core/time/TimerData.h"
#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"
#include "foundation/ReactiveList.h"
#include "foundation/ReactiveValue.h"
#include "foundation/persistence/Slot.h"

namespace bw {

// The saved clock: when the player first started, when the last run was last seen alive, an absence
// record, and the saved timers kept in ascending order of their end. Saved as the slot kind "Time".
class TimeSlot final : public Slot {
public:
    using Timer = std::shared_ptr<TimerData>;

    ReactiveValue<engine::DateTime> FirstSessionStartTime;
    ReactiveValue<engine::DateTime> LastSessionEndTime;
    AbsenceState Absence;

    void Fields(engine::FieldVisitor& v) override {
        v("FirstSessionStartTime", FirstSessionStartTime);
        v("LastSessionEndTime", LastSessionEndTime);
        v("Absence", Absence);
        v("timers", timers);
    }

    const ReactiveList<TimerData>& Timers() const { return timers; }
    Event<const Timer&>& OnTimerAdded() { return timers.OnItemAdded(); }
    Event<const Timer&>& OnTimerRemoved() { return timers.OnItemRemoved(); }

    // The first timer with the id (ordinal comparison), or nullptr.
    Timer TryGet(std::string_view timerId) const;
    // An existing timer ends at `time` when that is later (chooseMax) or earlier (otherwise) than its end;
    // without one, a new timer ends at `time`.
    Timer AddTimer(const std::string& timerId, engine::DateTime time, bool chooseMax);
    // An existing timer's end moves by `addDuration` (which may be negative); without one, a new timer
    // ends at time + addDuration.
    Timer AddTimer(const std::string& timerId, engine::DateTime time, engine::TimeSpan addDuration);
    // Inserts where the order by end holds.
    Timer AddTimer(Timer timer);
    void SortTimers();
    void RemoveFirstTimer();
    // Removes every timer with the id; true when there was one.
    bool TryRemoveTimer(std::string_view timerId);

protected:
    // The absence record is a nested record, which the slot's own walk does not enter.
    void AddUnsavedReactiveFields(std::vector<IReactive<>*>& fields) override { fields.push_back(&Absence); }

private:
    ReactiveList<TimerData> timers;
};

}  // namespace bw
