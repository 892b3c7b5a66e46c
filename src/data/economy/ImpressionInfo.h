#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/text/DateTime.h"
#include "foundation/ReactiveValue.h"

namespace bw {

// The shows of one offer or one offer type: the last show per location, the shows counted since the last
// reset and the first and last show on the game clock. The minimum date-time as the first show means
// that no window of the daily cap is open.
class ImpressionInfo {
public:
    std::map<std::string, engine::DateTime> locationImpression;
    std::string lastLocationId;
    int32_t totalImpressionCount = 0;
    ReactiveValue<engine::DateTime> lastShowTime;
    ReactiveValue<engine::DateTime> firstShowTime;

    const std::string& LastLocationId() const { return lastLocationId; }
    int32_t TotalImpressionCount() const { return totalImpressionCount; }
    ReactiveValue<engine::DateTime>& LastShowTime() { return lastShowTime; }
    ReactiveValue<engine::DateTime>& FirstShowTime() { return firstShowTime; }

    // One show at that location.
    void Add(const std::string& locationId, engine::DateTime date) {
        locationImpression[locationId] = date;
        lastShowTime.SetValue(date);
        lastLocationId = locationId;
        ++totalImpressionCount;
    }
    // Opens the window of the daily cap when none is open.
    void SetFirstShowTime(engine::DateTime date) {
        if (firstShowTime.Value() == engine::DateTime::MinValue()) firstShowTime.SetValue(date);
    }
    void ResetImpressionCount() {
        totalImpressionCount = 0;
        firstShowTime.SetValue(engine::DateTime::MinValue());
    }
    void Remove(const std::string& locationId) { locationImpression.erase(locationId); }

    void Fields(engine::FieldVisitor& v) {
        v("locationImpression", locationImpression);
        v("lastLocationId", lastLocationId);
        v("totalImpressionCount", totalImpressionCount);
        v("lastShowTime", lastShowTime);
        v("firstShowTime", firstShowTime);
    }
};

}  // namespace bw
