#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/locations/LocationId.h"
#include "data/schedule/WeatherInfo.h"
#include "engine/core/Subscription.h"
#include "engine/di/IFixedTickable.h"
#include "engine/text/DateTime.h"
#include "foundation/Event.h"
#include "logic/locations/ILocationActivity.h"
#include "logic/schedule/ScheduleController.h"

namespace bw {

// A weather that has started, with when it started on the device's clock. It ends at the first test whose
// new duration draw is not above its age.
class ActiveWeather {
public:
    ActiveWeather(const WeatherData& data, engine::DateTime start) : data(&data), start(start) {}

    const std::string& Key() const { return data->key; }
    bool IsActive(engine::DateTime now) const { return (now - start).TotalSeconds() < data->GetDuration(); }

private:
    const WeatherData* data;
    engine::DateTime start;
};

// Starts random weather on the shown location when one of its daily jobs starts, and ends it after its
// duration; the scene's weather views listen to OnWeatherState. Weather follows the device's clock, not
// the location clock, and is not saved.
class WeatherController final : public engine::IFixedTickable {
public:
    using Clock = std::function<engine::DateTime()>;

    WeatherController(const WeatherInfo& info, const LocationId* location, ScheduleController& schedule,
                      const ILocationActivity& activity, Clock localNow = engine::DateTime::Now);

    // Ends the active weathers whose time is over, while the location is shown.
    void FixedTick() override;
    const std::vector<ActiveWeather>& ActiveWeathers() const { return activeWeathers; }

    // The weather's key and whether it starts (true) or ends (false).
    Event<const std::string&, bool> OnWeatherState;

private:
    void OnJobStarted();

    const LocationWeatherData* data;
    const ILocationActivity& activity;
    Clock localNow;
    engine::DateTime lastStart = engine::DateTime::MinValue();
    std::vector<ActiveWeather> activeWeathers;
    engine::Subscription onJobStarted;
};

}  // namespace bw
