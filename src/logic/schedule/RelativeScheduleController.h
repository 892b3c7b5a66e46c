#pragma once

#include "core/time/TimeController.h"
#include "logic/real_events/RealEventControllers.h"

namespace bw {

// An event that opens a fixed delay after the player's first launch and lasts a fixed time, on the
// synchronized clock (UTC). The saved first launch may still be the device's local time (before the first
// synchronization ever); it is converted to UTC where it is read and never written back. An event that has
// ended is never updated again, so it runs once per installation.
class RelativeScheduleController final
    : public RealEventScheduleController<RelativeScheduleInfo, RelativeScheduleController> {
public:
    enum class State { Unknown, Expected, Ended };

    explicit RelativeScheduleController(engine::Container& container);

    engine::DateTime StartDate() const override;
    engine::DateTime EndDate() const override;
    engine::TimeSpan TimeToStart() const override { return StartDate() - time.Now(); }
    // False without a record; otherwise whether now lies between the start and the end, both included.
    bool IsAvailable() const override;
    void UpdateTime() override;
    State CurrentState() const { return state; }

private:
    engine::DateTime FirstLaunch() const;

    TimeController& time;
    State state = State::Expected;
};

}  // namespace bw
