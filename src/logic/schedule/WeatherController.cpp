/*
 * Draws a weather when a job starts on the shown location, and drops it in the fixed tick once its
 * time is over. Both paths share activeWeathers and read the same injected clock.
 */
#include "logic/schedule/WeatherController.h"

#include <algorithm>

namespace bw {

WeatherController::WeatherController(const WeatherInfo& info, const LocationId* location,
                                     ScheduleController& schedule, const ILocationActivity& activity,
                                     Clock localNow)
    : data(info.TryGet(location)), activity(activity), localNow(std::move(localNow)) {
    // Without weather data there is no subscription, so OnJobStarted can use data untested.
    if (data) onJobStarted = schedule.OnJobStarted.Subscribe([this](JobController&) { OnJobStarted(); });
}

void WeatherController::OnJobStarted() {
    if (!activity.IsActive()) return;
    const engine::DateTime now = localNow();
    if (std::any_of(activeWeathers.begin(), activeWeathers.end(),
                    [now](const ActiveWeather& weather) { return weather.IsActive(now); }))
        return;
    if ((now - lastStart).TotalSeconds() < data->interval) return;
    const float r = engine::Random::Value();
    for (const WeatherData& weather : data->weathers) {
        // One draw serves the whole list, so order matters: with r = 0.5, a probability of 0.3 is
        // passed over and a following 0.6 is taken.
        if (weather.probability < r) continue;
        if (data->isOnlyOne && activeWeathers.empty()) {
            activeWeathers.emplace_back(weather, now);
            lastStart = now;
            OnWeatherState.Raise(weather.key, true);
        }
        return;
    }
}

void WeatherController::FixedTick() {
    if (!activity.IsActive() || activeWeathers.empty()) return;
    const engine::DateTime now = localNow();
    for (auto weather = activeWeathers.begin(); weather != activeWeathers.end();) {
        if (weather->IsActive(now)) {
            ++weather;
            continue;
        }
        // Erased before the event, so listeners no longer find it in ActiveWeathers.
        const std::string key = weather->Key();
        weather = activeWeathers.erase(weather);
        OnWeatherState.Raise(key, false);
    }
}

}  // namespace bw
