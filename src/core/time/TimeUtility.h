#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"

namespace bw {

// Date-times to and from seconds since 1970, and durations as short localized texts of their largest
// units ("1h 2m 5s" with the unit texts h, m and s).
class TimeUtility {
public:
    // Durations from this length on (366 days) count as endless.
    static constexpr std::int64_t FiniteDurationThreshold = 31622400;

    static engine::DateTime UnixEpoch() { return engine::DateTime::UnixEpoch(); }
    static bool IsFinite(engine::TimeSpan duration);
    // Seconds from 1970-01-01 UTC to the date converted to UTC.
    static double ToEpoch(engine::DateTime date);
    // The epoch plus the seconds, rounded to the millisecond, as a UTC time.
    static engine::DateTime FromEpoch(double seconds);
    // The duration in seconds, minutes, hours, days and months (30 days), largest first, each the number
    // and the localized unit text ("Second", "Minute", "Hour", "Day", "Month") without a space, the
    // first `count` of them joined by spaces; zero parts are left out unless trailingZeros. An endless
    // duration gives the text of "Forever", a zero or negative one "0" and the text of "Second".
    static std::string ToLocalized(engine::TimeSpan duration,
                                   std::int32_t count = std::numeric_limits<std::int32_t>::max(),
                                   bool trailingZeros = false);
};

}  // namespace bw
