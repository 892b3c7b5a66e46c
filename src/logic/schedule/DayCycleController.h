#pragma once

#include "engine/di/IFixedTickable.h"
#include "foundation/Event.h"
#include "logic/locations/ILocationActivity.h"
#include "logic/schedule/ScheduleController.h"

namespace bw {

// The time of day of the shown location as a fraction of the day, for its day and night look. Every fixed
// step after the clock, and once when made, it follows the location clock while the location is active.
class DayCycleController final : public engine::IFixedTickable {
public:
    static constexpr float SecondsPerDay = 86400;

    DayCycleController(const ScheduleController& schedule, const ILocationActivity& location);

    float DayProgress() const { return dayProgress; }
    void FixedTick() override { Update(); }

    // The day fraction and the seconds of the day.
    Event<float, float> OnDayProgressChanged;

private:
    void Update();

    const ScheduleController& schedule;
    const ILocationActivity& location;
    float dayProgress = 0;
};

}  // namespace bw
