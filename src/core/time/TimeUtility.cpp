/*
 * Converts date-times to and from epoch seconds and turns durations into short localized texts.
 * ToLocalized asks IsFinite first, then divides the whole seconds up the Times table from seconds
 * to months, collecting parts smallest first before it reverses and joins them.
 */
#include "core/time/TimeUtility.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/localization/Localizator.h"

namespace bw {

namespace {

constexpr std::string_view TimeForever = "Forever";

// Smallest unit first: the unit's key and how many of it make the next unit.
constexpr std::pair<std::string_view, std::int32_t> Times[] = {
    {"Second", 60}, {"Minute", 60}, {"Hour", 24}, {"Day", 30}, {"Month", 2147483647},
};

}  // namespace

bool TimeUtility::IsFinite(engine::TimeSpan duration) {
    return duration.TotalSeconds() < FiniteDurationThreshold;
}

double TimeUtility::ToEpoch(engine::DateTime date) {
    return (date.ToUniversalTime() - UnixEpoch()).TotalSeconds();
}

engine::DateTime TimeUtility::FromEpoch(double seconds) {
    return UnixEpoch().AddSeconds(seconds);
}

std::string TimeUtility::ToLocalized(engine::TimeSpan duration, std::int32_t count, bool trailingZeros) {
    if (!IsFinite(duration)) return Localizator::Get(TimeForever);
    // Below the threshold here, so the whole seconds fit; a negative duration has none.
    const double seconds = duration.TotalSeconds();
    // Fractions are cut, so 0.4 seconds counts as 0 and takes the zero text below.
    std::int32_t total = seconds > 0 ? static_cast<std::int32_t>(std::trunc(seconds)) : 0;

    std::vector<std::string> strings;
    for (const auto& [key, unitCount] : Times) {
        // Stopping at 0 keeps empty larger units out even with trailingZeros: 3600 gives parts 0,
        // 0 and 1, never a zero day.
        if (total <= 0) break;
        // 3725 leaves 5 seconds and carries 62, which leaves 2 minutes and carries 1 hour.
        const std::int32_t part = total % unitCount;
        if (trailingZeros || part > 0) strings.push_back(std::to_string(part) + Localizator::Get(key));
        total /= unitCount;
    }
    if (strings.empty()) {
        std::string zero(1, '0');
        zero += Localizator::Get("Second");
        return zero;
    }

    std::reverse(strings.begin(), strings.end());
    std::string text;
    // A negative count becomes 0 before the cast, which would otherwise make it huge; 0 gives an
    // empty text.
    const size_t taken = std::min(strings.size(), static_cast<size_t>(std::max(count, 0)));
    for (size_t i = 0; i < taken; ++i) {
        if (i > 0) text += ' ';
        text += strings[i];
    }
    return text;
}

}  // namespace bw
