#pragma once

#include <string>
#include <string_view>

#include "engine/text/TimeSpan.h"

namespace bw {

// Durations with the localized unit words of the keys "days", "hours", "minutes" and "seconds".
class TimeExtensions {
public:
    static constexpr std::string_view ZeroWidthSpace = "\u200B";

    // The days, hours, minutes and (with showSecond) seconds parts, each the number, the internal
    // separator and the unit word, joined by the external separator. A part is written when it is above
    // 0, or with trailingZeroes once an earlier part was written. Empty for a zero or negative duration.
    static std::string ToLocalized(engine::TimeSpan time, bool trailingZeroes = false, bool showSecond = true,
                                   std::string_view internalSeparator = ZeroWidthSpace,
                                   std::string_view externalSeparator = " ");
    // One part by the total length: whole seconds below a minute, whole minutes below an hour, whole
    // hours below a day, else whole days.
    static std::string ToLocalizedShort(engine::TimeSpan time, std::string_view separator = ZeroWidthSpace);
};

}  // namespace bw
