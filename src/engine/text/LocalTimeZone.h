#pragma once

#include <cstdint>
#include <string>

#include "engine/text/TimeSpan.h"

namespace bw::engine {

// The device's time zone, read through ICU from the TZ environment variable (else the system's
// /etc/localtime), with its real rules: daylight saving and historical offsets.
class LocalTimeZone {
public:
    // The zone's offset from UTC at a UTC moment given in ticks since 0001-01-01.
    static TimeSpan OffsetAtUtc(std::int64_t utcTicks);
    // The offset of a local wall-clock time. A time that the clock skips or repeats at a change
    // takes the standard (non-daylight) offset.
    static TimeSpan OffsetAtLocal(std::int64_t localTicks);
    // The zone's identifier, such as "Europe/Moscow".
    static std::string Id();
    // Reads TZ again (after the process changed it) and makes the result ICU's default zone too.
    static void Refresh();
};

}  // namespace bw::engine
