/*
 * Turns the location clock into a day fraction: 06:00 is 21600 s, or 0.25. While the location is
 * inactive the last fraction stays.
 */
#include "logic/schedule/DayCycleController.h"

namespace bw {

DayCycleController::DayCycleController(const ScheduleController& schedule, const ILocationActivity& location)
    : schedule(schedule), location(location) {
    // No listener can be attached yet, so this only sets dayProgress.
    Update();
}

void DayCycleController::Update() {
    if (!location.IsActive()) return;
    const auto seconds = static_cast<float>(schedule.CurrentTime().Value().TimeOfDay().TotalSeconds());
    dayProgress = seconds / SecondsPerDay;
    OnDayProgressChanged.Raise(dayProgress, seconds);
}

}  // namespace bw
