/*
 * Converts time spans between tick counts, fractional units and text. The From methods share
 * Interval, which rounds to whole milliseconds before scaling to ticks. ToString splits the
 * magnitude into days, hours, minutes, seconds and a seven-digit fraction, writes the standard
 * formats itself and hands longer ones to FormatCustom. Parse goes the other way, reading numbers
 * and separators first and then letting the sequence of separators decide what each number means.
 */
#include "engine/text/TimeSpan.h"

#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/text/Culture.h"
#include "engine/text/FormatError.h"

namespace bw::engine {

namespace {

// The largest count of whole milliseconds whose ticks still fit in 64 bits.
constexpr double MillisecondsLimit = static_cast<double>(INT64_MAX / TimeSpan::TicksPerMillisecond);

// Only adds the half; the cast to an integer in Interval cuts the rest, so halves go away from
// zero: 2.5 ms becomes 3.0 and then 3, -2.5 ms becomes -3.
double RoundedMilliseconds(double value, double millisecondsPerUnit) {
    return value * millisecondsPerUnit + (value >= 0 ? 0.5 : -0.5);
}

TimeSpan Interval(double value, double millisecondsPerUnit) {
    // NaN has to be caught first, since it would pass both range comparisons below and reach the
    // integer cast.
    if (std::isnan(value)) throw std::invalid_argument("TimeSpan does not accept NaN");
    const double milliseconds = RoundedMilliseconds(value, millisecondsPerUnit);
    if (milliseconds > MillisecondsLimit || milliseconds < -MillisecondsLimit)
        throw std::overflow_error("TimeSpan overflowed");
    return TimeSpan(static_cast<std::int64_t>(milliseconds) * TimeSpan::TicksPerMillisecond);
}

// Pads but never cuts: 5 at width 2 is "05", 123 at width 2 stays "123". Meant for values of zero
// or more, as zeros would go before a minus sign.
std::string Padded(std::int64_t value, int width) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width)
        digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
    return digits;
}

// Seven fraction digits of the tick remainder, cut to `width`; trimmed of trailing zeros when `trim`.
std::string Fraction(std::int64_t fractionTicks, int width, bool trim) {
    // Cuts without rounding: 1,990,000 ticks at width 1 give "1". When trimmed, a zero fraction
    // becomes an empty string.
    std::string digits = Padded(fractionTicks, 7).substr(0, static_cast<std::size_t>(width));
    if (trim)
        while (!digits.empty() && digits.back() == '0') digits.pop_back();
    return digits;
}

// Reads the format from left to right, where a run of one letter is a single field and its length
// is the minimum width, or the number of digits for a fraction. Anything that is not a field,
// quoted, escaped or a percent sign throws, so a colon has to be written as \: or ':'.
std::string FormatCustom(std::int64_t ticks, std::string_view format) {
    const std::uint64_t magnitude =
        ticks < 0 ? ~static_cast<std::uint64_t>(ticks) + 1 : static_cast<std::uint64_t>(ticks);
    const auto days = static_cast<std::int64_t>(magnitude / TimeSpan::TicksPerDay);
    const auto time = static_cast<std::int64_t>(magnitude % TimeSpan::TicksPerDay);
    const std::int64_t hours = time / TimeSpan::TicksPerHour;
    const std::int64_t minutes = time / TimeSpan::TicksPerMinute % 60;
    const std::int64_t seconds = time / TimeSpan::TicksPerSecond % 60;
    const std::int64_t fraction = time % TimeSpan::TicksPerSecond;
    std::string out;
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        std::size_t run = 1;
        while (i + run < format.size() && format[i + run] == c) ++run;
        switch (c) {
            case 'd':
                if (run > 8) throw FormatError("Input string was not in a correct format.");
                out += Padded(days, static_cast<int>(run));
                i += run;
                break;
            case 'h':
            case 'm':
            case 's':
                if (run > 2) throw FormatError("Input string was not in a correct format.");
                out += Padded(c == 'h' ? hours : c == 'm' ? minutes : seconds, static_cast<int>(run));
                i += run;
                break;
            case 'f':
            case 'F':
                if (run > 7) throw FormatError("Input string was not in a correct format.");
                // For half a second "ff" writes "50" and "FF" writes "5".
                out += Fraction(fraction, static_cast<int>(run), c == 'F');
                i += run;
                break;
            case '\'':
            case '"': {
                // Copied as it stands up to the next quote of the same kind; a backslash inside
                // has no special meaning.
                const std::size_t close = format.find(c, i + 1);
                if (close == std::string_view::npos)
                    throw FormatError("Input string was not in a correct format.");
                out.append(format.substr(i + 1, close - i - 1));
                i = close + 1;
                break;
            }
            case '\\':
                if (i + 1 >= format.size()) throw FormatError("Input string was not in a correct format.");
                out += format[i + 1];
                i += 2;
                break;
            case '%':
                if (i + 1 >= format.size() || format[i + 1] == '%')
                    throw FormatError("Input string was not in a correct format.");
                // Only the percent sign is skipped. It lets a single field be used alone: "h" is
                // refused by ToString as an unknown standard format, while "%h" is two characters
                // long and gets here.
                ++i;
                break;
            default:
                throw FormatError("Input string was not in a correct format.");
        }
    }
    return out;
}

}  // namespace

TimeSpan TimeSpan::FromDays(double days) {
    return Interval(days, 86'400'000.0);
}
TimeSpan TimeSpan::FromHours(double hours) {
    return Interval(hours, 3'600'000.0);
}
TimeSpan TimeSpan::FromMinutes(double minutes) {
    return Interval(minutes, 60'000.0);
}
TimeSpan TimeSpan::FromSeconds(double seconds) {
    return Interval(seconds, 1000.0);
}
TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    return Interval(milliseconds, 1.0);
}
// Uses the same rounding and limits as Interval, so true means that FromSeconds accepts the value
// without throwing.
bool TimeSpan::HoldsSeconds(double seconds) {
    if (std::isnan(seconds)) return false;
    const double milliseconds = RoundedMilliseconds(seconds, 1000.0);
    return milliseconds <= MillisecondsLimit && milliseconds >= -MillisecondsLimit;
}

std::string TimeSpan::ToString() const {
    return ToString("c");
}

std::string TimeSpan::ToString(std::string_view format) const {
    return ToString(format, Culture::Current());
}

// For 1 day, 2 hours, 3 minutes and 4.5 seconds, with a point as the decimal separator, "c" gives
// "1.02:03:04.5000000", "g" gives "1:2:03:04.5" and "G" gives "1:02:03:04.5000000". Only "g" and
// "G" use the culture.
std::string TimeSpan::ToString(std::string_view format, const Culture& culture) const {
    const bool negative = ticks < 0;
    // INT64_MIN has no positive twin; its magnitude is read as unsigned.
    const std::uint64_t magnitude =
        negative ? ~static_cast<std::uint64_t>(ticks) + 1 : static_cast<std::uint64_t>(ticks);
    const auto days = static_cast<std::int64_t>(magnitude / TicksPerDay);
    const auto time = static_cast<std::int64_t>(magnitude % TicksPerDay);
    const std::int64_t hours = time / TicksPerHour;
    const std::int64_t minutes = time / TicksPerMinute % 60;
    const std::int64_t seconds = time / TicksPerSecond % 60;
    const std::int64_t fraction = time % TicksPerSecond;
    std::string out = negative ? "-" : "";
    const auto add = [&out](std::string_view part) { out.append(part); };
    if (format.empty() || format == "c" || format == "t" || format == "T") {
        if (days != 0) {
            add(std::to_string(days));
            add(".");
        }
        add(Padded(hours, 2));
        add(":");
        add(Padded(minutes, 2));
        add(":");
        add(Padded(seconds, 2));
        // The fraction is left out when zero, but otherwise has all seven digits.
        if (fraction != 0) {
            add(".");
            add(Padded(fraction, 7));
        }
        return out;
    }
    const std::string& decimal = culture.NumberFormat().decimalSeparator;
    if (format == "g") {
        if (days != 0) {
            add(std::to_string(days));
            add(":");
        }
        add(std::to_string(hours));
        add(":");
        add(Padded(minutes, 2));
        add(":");
        add(Padded(seconds, 2));
        if (fraction != 0) {
            add(decimal);
            add(Fraction(fraction, 7, true));
        }
        return out;
    }
    if (format == "G") {
        add(std::to_string(days));
        add(":");
        add(Padded(hours, 2));
        add(":");
        add(Padded(minutes, 2));
        add(":");
        add(Padded(seconds, 2));
        add(decimal);
        add(Padded(fraction, 7));
        return out;
    }
    // Has to come before the custom formats, so that a lone unknown letter is an error and not a
    // field.
    if (format.size() == 1) throw FormatError("Input string was not in a correct format.");
    // Custom formats carry no sign; a caller that wants one writes it as a literal.
    return FormatCustom(ticks, format);
}

// Reads the same text under every culture: only ':' and '.' separate numbers. Malformed or
// out-of-range text gives an empty optional.
std::optional<TimeSpan> TimeSpan::Parse(std::string_view text) {
    const auto isWhite = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!text.empty() && isWhite(text.front())) text.remove_prefix(1);
    while (!text.empty() && isWhite(text.back())) text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && text.front() == '-') {
        negative = true;
        text.remove_prefix(1);
    }
    // Split into numbers and the separators between them.
    std::vector<std::int64_t> numbers;
    // Kept because the value alone loses leading zeros: the fractions "5" and "05" differ by a
    // factor of ten.
    std::vector<int> numberLengths;
    std::string separators;
    std::size_t i = 0;
    while (true) {
        const std::size_t start = i;
        std::int64_t value = 0;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            // Stops long before 64 bits overflow, yet lets through more digits than any field
            // accepts.
            if (value > 100'000'000'000LL) return std::nullopt;
            value = value * 10 + (text[i] - '0');
            ++i;
        }
        // Every number needs a digit, so an empty text, a doubled separator or one at the end
        // fails.
        if (i == start) return std::nullopt;
        numbers.push_back(value);
        numberLengths.push_back(static_cast<int>(i - start));
        if (i == text.size()) break;
        if (text[i] != ':' && text[i] != '.') return std::nullopt;
        separators += text[i++];
    }
    std::int64_t days = 0, hours = 0, minutes = 0, seconds = 0, fraction = 0;
    int fractionLength = 0;
    const auto& n = numbers;
    // The separators in order pick the layout: "7" is seven days, "7:30" is hours and minutes,
    // "1.02:03" is a day, two hours and three minutes. A sequence not listed, such as the lone
    // point in "1.5", fails.
    if (separators.empty()) {
        days = n[0];
    } else if (separators == ":") {
        hours = n[0], minutes = n[1];
    } else if (separators == "::") {
        hours = n[0], minutes = n[1], seconds = n[2];
    } else if (separators == ".:") {
        days = n[0], hours = n[1], minutes = n[2];
    } else if (separators == ".::") {
        days = n[0], hours = n[1], minutes = n[2], seconds = n[3];
    } else if (separators == "::.") {
        hours = n[0], minutes = n[1], seconds = n[2], fraction = n[3], fractionLength = numberLengths[3];
    } else if (separators == ".::.") {
        days = n[0], hours = n[1], minutes = n[2], seconds = n[3], fraction = n[4],
        fractionLength = numberLengths[4];
    } else if (separators == ":::") {
        days = n[0], hours = n[1], minutes = n[2], seconds = n[3];
    } else if (separators == ":::.") {
        days = n[0], hours = n[1], minutes = n[2], seconds = n[3], fraction = n[4],
        fractionLength = numberLengths[4];
    } else {
        return std::nullopt;
    }
    // Fields do not carry over: "24:00" is refused, not read as one day.
    if (hours > 23 || minutes > 59 || seconds > 59 || fractionLength > 7 || days > 10'675'199)
        return std::nullopt;
    // Scales the fraction to seven digits: ".5" is 5 with length 1, and six multiplications make
    // it 5,000,000 ticks.
    for (int pad = fractionLength; pad < 7; ++pad) fraction *= 10;
    const std::int64_t total = days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute +
                               seconds * TicksPerSecond + fraction;
    // The sign covers the whole span, so "-1.12:00" is minus 36 hours.
    return TimeSpan(negative ? -total : total);
}

}  // namespace bw::engine
