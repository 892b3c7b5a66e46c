#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/text/DateTime.h"
#include "foundation/ReactiveValue.h"

namespace bw {

// The shows of one offer or one offer type: the last show per location, the shows counted since the last
// reset and the first and last show on the game clock.
class ImpressionInfo {
public:
    std::map<std::string, engine::DateTime> locationImpression;
    std::string lastLocationId;
    int32_t totalImpressionCount = 0;
    ReactiveValue<engine::DateTime> lastShowTime;
    ReactiveValue<engine::DateTime> firstShowTime;

    void Fields(engine::FieldVisitor& v) {
        v("locationImpression", locationImpression);
        v("lastLocationId", lastLocationId);
        v("totalImpressionCount", totalImpressionCount);
        v("lastShowTime", lastShowTime);
        v("firstShowTime", firstShowTime);
    }
};

}  // namespace bw
