#pragma once

#include <string>
#include <vector>

#include "data/locations/LocationId.h"
#include "engine/assets/Asset.h"
#include "engine/core/Random.h"
#include "engine/reflect/FieldVisitor.h"

namespace bw {

// One kind of weather: the visual effect it names, how long it lasts and how likely it starts.
struct WeatherData {
    std::string key;
    float minDuration = 2;
    float maxDuration = 12;
    float probability = 0;

    // A new draw between the shortest and the longest duration, in seconds, at every call.
    float GetDuration() const { return engine::Random::Range(minDuration, maxDuration); }

    void Fields(engine::FieldVisitor& v) {
        v("key", key);
        v("minDuration", minDuration);
        v("maxDuration", maxDuration);
        v("probability", probability);
    }
};

// The weather of one location: the least real time between two starts, whether weather may start there at
// all, and its kinds.
struct LocationWeatherData {
    const LocationId* id = nullptr;
    float interval = 0;
    bool isOnlyOne = false;
    std::vector<WeatherData> weathers;

    void Fields(engine::FieldVisitor& v) {
        v("id", id);
        v("interval", interval);
        v("isOnlyOne", isOnlyOne);
        v("weathers", weathers);
    }
};

// The weather of every location.
class WeatherInfo final : public engine::Asset {
public:
    // The first entry of the location; none when there is none.
    const LocationWeatherData* TryGet(const LocationId* locationId) const {
        for (const auto& data : locationWeathers)
            if (data.id == locationId) return &data;
        return nullptr;
    }

    void Fields(engine::FieldVisitor& v) override { v("locationWeathers", locationWeathers); }

private:
    std::vector<LocationWeatherData> locationWeathers;
};

}  // namespace bw
