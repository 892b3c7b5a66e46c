/*
 * Formats a duration either as a list of day, hour, minute and second parts or as one truncated
 * part, with unit words looked up through Localizator. The long form fills one buffer, whose
 * emptiness decides both where separators go and whether a zero part may be written.
 */
#include "framework/extensions/TimeExtensions.h"

#include <cmath>

#include "framework/localization/Localizator.h"

namespace bw {

namespace {

void AppendPart(std::string& buffer, long long number, std::string_view key,
                std::string_view internalSeparator, std::string_view externalSeparator) {
    if (!buffer.empty()) buffer += externalSeparator;
    buffer += std::to_string(number);
    buffer += internalSeparator;
    buffer += Localizator::Get(key);
}

std::string Part(double total, std::string_view key, std::string_view separator) {
    return std::to_string(static_cast<long long>(std::trunc(total))) + std::string(separator) +
           Localizator::Get(key);
}

}  // namespace

std::string TimeExtensions::ToLocalized(engine::TimeSpan time, bool trailingZeroes, bool showSecond,
                                        std::string_view internalSeparator,
                                        std::string_view externalSeparator) {
    std::string buffer;
    if (time <= engine::TimeSpan::Zero()) return buffer;
    auto part = [&](int value, std::string_view key) {
        // One day and five minutes gives 1, 0, 5, 0 with trailingZeroes and seconds shown, but 1,
        // 5 without trailingZeroes.
        if (value > 0 || (trailingZeroes && !buffer.empty()))
            AppendPart(buffer, value, key, internalSeparator, externalSeparator);
    };
    part(time.Days(), "days");
    part(time.Hours(), "hours");
    part(time.Minutes(), "minutes");
    if (showSecond) part(time.Seconds(), "seconds");
    return buffer;
}

std::string TimeExtensions::ToLocalizedShort(engine::TimeSpan time, std::string_view separator) {
    // A zero or negative duration also ends here, so unlike the long form it yields text. Limits
    // rise from here on: 90 minutes passes the first two and becomes 1 hour.
    if (time < engine::TimeSpan(0, 1, 0)) return Part(time.TotalSeconds(), "seconds", separator);
    if (time < engine::TimeSpan(1, 0, 0)) return Part(time.TotalMinutes(), "minutes", separator);
    if (time < engine::TimeSpan(1, 0, 0, 0)) return Part(time.TotalHours(), "hours", separator);
    return Part(time.TotalDays(), "days", separator);
}

}  // namespace bw
