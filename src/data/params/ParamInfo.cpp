/*
 * Answers questions about one param's configuration and turns its values into the text the player
 * reads. FormatValue picks the notation by the record's format, and the duration formats share
 * FormatDuration, which falls back to a plain number when the value is no time span. The label
 * methods put the icon in front of such a text. Links and backlinks are searched in the same way,
 * and the first entry of a purpose decides.
 */
#include "data/params/ParamInfo.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <stdexcept>

#include "engine/text/CompositeFormat.h"
#include "engine/text/NumberFormatter.h"
#include "engine/text/Rounding.h"
#include "engine/text/TimeSpan.h"
#include "framework/localization/Localizator.h"
#include "framework/math/DoubleExtensions.h"

namespace bw {

namespace {

constexpr double SecondsPerMinute = 60;
constexpr double SecondsPerHour = 3600;
constexpr double SecondsPerDay = 86400;

// Ties go to the even neighbour, so 2.5 at precision 0 gives 2 and 3.5 gives 4. The clamp turns a
// negative configured precision into 0 and caps it at 15, about as many decimal digits as a double
// can hold.
double RoundedToPrecision(double value, int32_t precision) {
    return engine::Rounding::HalfToEven(value, std::clamp(precision, 0, 15));
}

// Count and localized word are joined without a space, so any gap has to come from the localized
// text.
std::string Unit(long long count, std::string_view word) {
    return std::to_string(count) + Localizator::Get(word);
}

std::string HexRgb(const engine::Color& color) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "%02X%02X%02X", color.R8(), color.G8(), color.B8());
    return hex;
}

// A time span of `seconds`, or none when the number is no duration (not finite or out of its range).
std::optional<engine::TimeSpan> Duration(double seconds) {
    // NaN and infinities are sorted out here, before the conversion; finite numbers too large for
    // a time span are caught below as an overflow.
    if (!std::isfinite(seconds)) return std::nullopt;
    try {
        return engine::TimeSpan::FromSeconds(seconds);
    } catch (const std::overflow_error&) {
        return std::nullopt;
    }
}

}  // namespace

bool ParamInfo::IsPersistent(const ParamsContainerId* container) const {
    return std::find(persistentContainers.begin(), persistentContainers.end(), container) !=
           persistentContainers.end();
}

bool ParamInfo::TryGet(LinkedParamPurpose purpose, const ParamId*& param) const {
    auto found = std::find_if(links.begin(), links.end(),
                              [purpose](const LinkedParam& link) { return link.purpose == purpose; });
    // A link whose param is null counts as not found, even if a later link of the same purpose has
    // one.
    param = found != links.end() ? found->param : nullptr;
    return param != nullptr;
}

bool ParamInfo::TryGetInverse(LinkedParamPurpose purpose, const ParamId*& param) const {
    auto found = std::find_if(backlinks.begin(), backlinks.end(),
                              [purpose](const LinkedParam& link) { return link.purpose == purpose; });
    param = found != backlinks.end() ? found->param : nullptr;
    return param != nullptr;
}

std::string ParamInfo::UniversalFormat(double value, std::string_view format) {
    std::string text = engine::NumberFormatter::Format(value, format, engine::Culture::Invariant());
    // The invariant culture separates groups with ","; the params show a space there.
    std::replace(text.begin(), text.end(), ',', ' ');
    return text;
}

// Shows the largest unit that fits, plus the next smaller one when the flags ask for it and there
// is a remainder. With twoUnitsWhenPartial, 5400 seconds give 1 hour and 30 minutes; without it, 1
// hour alone. Negative values reach none of the thresholds and are shown in seconds.
std::string ParamInfo::FormatDuration(double seconds, bool twoUnitsWhenPartial,
                                      bool minutesTakeSeconds) const {
    const std::optional<engine::TimeSpan> span = Duration(seconds);
    // A number that is no duration is still shown, as a number.
    if (!span) return UniversalFormat(seconds);
    if (seconds >= SecondsPerDay) {
        if (twoUnitsWhenPartial && std::fmod(seconds, SecondsPerDay) != 0) {
            return Unit(span->Days(), "days") + " " + Unit(span->Hours(), "hours");
        }
        // The cast drops the fraction instead of rounding: 129600 seconds are 1.5 days and show as
        // 1.
        return Unit(static_cast<long long>(seconds / SecondsPerDay), "days");
    }
    if (seconds >= SecondsPerHour) {
        if (twoUnitsWhenPartial && std::fmod(seconds, SecondsPerHour) != 0) {
            return Unit(span->Hours(), "hours") + " " + Unit(span->Minutes(), "minutes");
        }
        return Unit(static_cast<long long>(seconds / SecondsPerHour), "hours");
    }
    if (seconds >= SecondsPerMinute) {
        // Minutes have a flag of their own, so a compact duration of 90 seconds stays at 1 minute
        // even in the extended format, while DurationCompactExtended adds the 30 seconds.
        if (minutesTakeSeconds && std::fmod(seconds, SecondsPerMinute) != 0) {
            return Unit(span->Minutes(), "minutes") + " " + Unit(span->Seconds(), "seconds");
        }
        return Unit(static_cast<long long>(seconds / SecondsPerMinute), "minutes");
    }
    return Unit(static_cast<long long>(seconds), "seconds");
}

std::string ParamInfo::FormatValue(double value, bool extendedFormat) const {
    switch (format) {
        case ParamFormat::Precision:
            return UniversalFormat(RoundedToPrecision(value, precision));
        case ParamFormat::PostfixNotation:
            return DoubleExtensions::ToPostfixNotation(value, false);
        case ParamFormat::DurationColon: {
            const std::optional<engine::TimeSpan> span = Duration(value);
            return span ? span->ToString("g") : UniversalFormat(value);
        }
        case ParamFormat::DurationCompact:
            return FormatDuration(value, extendedFormat, false);
        case ParamFormat::GroupedPrecision: {
            // The threshold looks at the value as it is, before rounding.
            const double rounded = RoundedToPrecision(value, precision);
            // With the default threshold of 10000 and precision 0, 12345.6 shows as "12 346",
            // while 9999.6 rounds to 10000 but stays ungrouped because the unrounded value is
            // below the threshold.
            return UniversalFormat(rounded, std::abs(value) < groupedMinValue ? "G" : "N0");
        }
        case ParamFormat::DurationCompactExtended:
            return FormatDuration(value, true, true);
        case ParamFormat::Percent:
            // Values are stored as fractions: 0.15 shows as "15%".
            return engine::CompositeFormat::Format("{0:F0}%", value * 100);
    }
    // Reached when the stored format is none of the enumerators, which a number read from an asset
    // can be.
    return UniversalFormat(value);
}

std::string ParamInfo::GetIcon() const {
    return GetIcon(iconColor);
}

std::string ParamInfo::GetIcon(const engine::Color& color) const {
    if (icon.empty()) return ">_<";
    // The tag takes six hex digits, so the colour's alpha has no effect on the icon.
    return "<sprite color=#" + HexRgb(color) + " name=" + icon + ">";
}

std::string ParamInfo::FormatLabel(std::string_view text) const {
    return GetIcon() + " " + std::string(text);
}

std::string ParamInfo::FormatLabel(std::string_view text, const engine::Color& color) const {
    return GetIcon(color) + " " + std::string(text);
}

// Labels ask for the short form: in the DurationCompact format 5400 seconds are labelled with 1
// hour alone.
std::string ParamInfo::FormatLabel(double value) const {
    return FormatLabel(FormatValue(value, false));
}

std::string ParamInfo::FormatLabel(double value, const engine::Color& color) const {
    return FormatLabel(FormatValue(value, false), color);
}

void ParamInfo::Fields(engine::FieldVisitor& v) {
    // The base record's fields come first; a member added to this class is visited only if it is
    // listed here too.
    Info::Fields(v);
    v("range", range);
    v("icon", icon);
    v("iconColor", iconColor);
    v("additionalColor", additionalColor);
    v("charge", charge);
    v("format", format);
    v("precision", precision);
    v("persistentContainers", persistentContainers);
    v("groupedMinValue", groupedMinValue);
    v("behaviour", behaviour);
    v("links", links);
}

}  // namespace bw
