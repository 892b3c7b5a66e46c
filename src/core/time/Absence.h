#pragma once

#include <ostream>
#include <string>

#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"

namespace bw {

// One measure of time away: from Begin, the counted Duration (after the bounds) and the measured one,
// and whether the synchronized game clock measured it.
struct Absence {
    engine::DateTime Begin;
    engine::TimeSpan Duration;
    engine::TimeSpan DurationUnclamped;
    bool IsVerified = false;

    engine::DateTime End() const { return Begin + Duration; }
    bool IsAny() const { return Duration > engine::TimeSpan::Zero(); }

    bool operator==(const Absence& other) const {
        return Begin == other.Begin && Begin.Kind() == other.Begin.Kind() && Duration == other.Duration &&
               DurationUnclamped == other.DurationUnclamped && IsVerified == other.IsVerified;
    }

    // "Absence{0:01:00:00, [..]UTC, [..]Local}"
    std::string ToString() const;
    friend std::ostream& operator<<(std::ostream& out, const Absence& absence) {
        return out << absence.ToString();
    }
};

}  // namespace bw
