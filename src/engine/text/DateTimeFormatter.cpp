/*
 * Writes a DateTime as text by walking a pattern once from left to right and replacing runs of
 * pattern letters with fields of the value. A format of one character names a standard form and is
 * first expanded into a full pattern; a longer one is used directly. Names and separators come
 * from the DateTimeFormatInfo passed along, and zone offsets from LocalTimeZone. Formats that
 * cannot be read end in a FormatError.
 */
#include "engine/text/DateTimeFormatter.h"

#include "engine/text/FormatError.h"
#include "engine/text/LocalTimeZone.h"

namespace bw::engine {

namespace {

// The separators are quoted so that they stay literal; an unquoted ':' would be replaced by the
// time separator in use. K writes the zone according to the kind, whereas the quoted Z in
// UniversalSortablePattern is plain text.
const char* const RoundTripPattern = "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
const char* const SortablePattern = "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
const char* const UniversalSortablePattern = "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";

// Being noreturn, it can end the default branch of ExpandStandard, which has no value to return.
[[noreturn]] void Malformed() {
    throw FormatError("Input string was not in a correct format.");
}

// The width is a minimum: 5 at width 2 gives "05", and 2024 at width 3 stays "2024". Zeros go in
// front of the whole text, so values must not be negative.
std::string Padded(long long value, std::size_t width) {
    std::string digits = std::to_string(value);
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    return digits;
}

// Case matters except for m, o and y. A lone letter that only custom patterns know, such as "H",
// is refused here; "%H" gets through because it is two characters long.
std::string ExpandStandard(char letter, const DateTimeFormatInfo& info) {
    switch (letter) {
        case 'd':
            return info.shortDatePattern;
        case 'D':
            return info.longDatePattern;
        case 'f':
            return info.longDatePattern + " " + info.shortTimePattern;
        case 'F':
            return info.longDatePattern + " " + info.longTimePattern;
        case 'g':
            return info.shortDatePattern + " " + info.shortTimePattern;
        case 'G':
            return info.shortDatePattern + " " + info.longTimePattern;
        case 'm':
        case 'M':
            return info.monthDayPattern;
        case 'o':
        case 'O':
            return RoundTripPattern;
        case 's':
            return SortablePattern;
        case 't':
            return info.shortTimePattern;
        case 'T':
            return info.longTimePattern;
        case 'u':
            return UniversalSortablePattern;
        case 'y':
        case 'Y':
            return info.yearMonthPattern;
        default:
            Malformed();
    }
}

void AppendOffset(std::string& out, TimeSpan offset, int fieldLength) {
    std::int64_t minutes = offset.Ticks() / TimeSpan::TicksPerMinute;
    // The sign is written before the value is made positive, so an offset of minus 30 minutes
    // keeps its minus although its hours are 0. With fieldLength 1, 2 and 3, three hours ahead
    // gives +3, +03 and +03:00.
    out += minutes < 0 ? '-' : '+';
    if (minutes < 0) minutes = -minutes;
    if (fieldLength == 1) {
        out += std::to_string(minutes / 60);
    } else {
        out += Padded(minutes / 60, 2);
        if (fieldLength >= 3) {
            out += ':';
            out += Padded(minutes % 60, 2);
        }
    }
}

std::string FormatCustom(const DateTime& value, std::string_view pattern, const DateTimeFormatInfo& info) {
    std::string out;
    const int year = value.Year();
    const int month = value.Month();
    const int day = value.Day();
    // Ticks within the current second, 0 to 9,999,999, which is why the fraction is padded to
    // seven digits.
    const std::int64_t fraction = value.Ticks() % TimeSpan::TicksPerSecond;
    // Month names take their genitive form next to a day number ("5 марта").
    const bool genitive = pattern.find('d') != std::string_view::npos;
    std::size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        // Length of the run of equal characters, and also how far the loop moves on. Cases that
        // take a different number of characters must overwrite it before they break.
        std::size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c) ++run;
        switch (c) {
            case 'd':
                if (run <= 2)
                    out += Padded(day, run);
                else if (run == 3)
                    out += info.abbreviatedDayNames[static_cast<std::size_t>(value.DayOfWeek())];
                else
                    out += info.dayNames[static_cast<std::size_t>(value.DayOfWeek())];
                break;
            case 'M':
                if (run <= 2)
                    out += Padded(month, run);
                else if (run == 3)
                    out += info.abbreviatedMonthNames[static_cast<std::size_t>(month - 1)];
                else
                    out += (genitive ? info.monthGenitiveNames
                                     : info.monthNames)[static_cast<std::size_t>(month - 1)];
                break;
            case 'y':
                // For 2005, "yy" gives "05", "y" gives "5" and "yyyy" gives "2005".
                out += run <= 2 ? Padded(year % 100, run) : Padded(year, run);
                break;
            case 'h': {
                // A 12-hour clock has no hour 0, so midnight and noon both show 12.
                const int hour = value.Hour() % 12;
                out += Padded(hour == 0 ? 12 : hour, std::min<std::size_t>(run, 2));
                break;
            }
            case 'H':
                out += Padded(value.Hour(), std::min<std::size_t>(run, 2));
                break;
            case 'm':
                out += Padded(value.Minute(), std::min<std::size_t>(run, 2));
                break;
            case 's':
                out += Padded(value.Second(), std::min<std::size_t>(run, 2));
                break;
            case 'f':
            case 'F': {
                if (run > 7) Malformed();
                // Padding comes before cutting to keep leading zeros: 5 ms is 50,000 ticks,
                // "0050000", and "fff" gives "005". Further digits are dropped, not rounded.
                std::string digits = Padded(fraction, 7).substr(0, run);
                if (c == 'F') {
                    while (!digits.empty() && digits.back() == '0') digits.pop_back();
                    // An empty fraction takes its decimal point with it.
                    if (digits.empty() && !out.empty() && out.back() == '.') out.pop_back();
                }
                out += digits;
                break;
            }
            case 't': {
                // Hours 0 to 11 take the first designator, the rest the second; an empty
                // designator writes nothing.
                const std::string& designator = value.Hour() < 12 ? info.amDesignator : info.pmDesignator;
                out += run == 1 ? designator.substr(0, designator.empty() ? 0 : 1) : designator;
                break;
            }
            case 'g':
                out += "A.D.";
                break;
            case 'K':
                // An unspecified kind writes nothing, so the round-trip form shows no zone for it.
                if (value.Kind() == DateTimeKind::Utc)
                    out += 'Z';
                else if (value.Kind() == DateTimeKind::Local)
                    AppendOffset(out, LocalTimeZone::OffsetAtLocal(value.Ticks()), 3);
                run = 1;
                break;
            case 'z':
                // Unlike K, this writes an offset for an unspecified time too, treating it as
                // local; UTC gives a zero offset.
                AppendOffset(out,
                             value.Kind() == DateTimeKind::Utc ? TimeSpan()
                                                               : LocalTimeZone::OffsetAtLocal(value.Ticks()),
                             static_cast<int>(std::min<std::size_t>(run, 3)));
                break;
            case ':':
                out += info.timeSeparator;
                // Repeated separators are handled one by one, so "::" writes the separator twice.
                run = 1;
                break;
            case '/':
                out += info.dateSeparator;
                run = 1;
                break;
            case '\'':
            case '"': {
                std::size_t close = i + 1;
                std::string literal;
                // Ends only at the same kind of quote that opened the text, so the other kind can
                // stand inside; a backslash keeps the next character literal.
                while (close < pattern.size() && pattern[close] != c) {
                    if (pattern[close] == '\\' && close + 1 < pattern.size()) ++close;
                    literal += pattern[close++];
                }
                if (close >= pattern.size()) Malformed();
                out += literal;
                // Covers both quotes: for 'T' the closing quote is at i + 2 and run becomes 3.
                run = close - i + 1;
                break;
            }
            case '%':
                // The percent sign writes nothing itself. It makes a single letter a custom
                // pattern, so "%d" gives the day number where "d" gives the short date; with no
                // letter after it, or another percent sign, it is an error.
                if (i + 1 >= pattern.size() || pattern[i + 1] == '%') Malformed();
                run = 1;
                break;
            case '\\':
                if (i + 1 >= pattern.size()) Malformed();
                out += pattern[i + 1];
                run = 2;
                break;
            default:
                out += c;
                run = 1;
                break;
        }
        i += run;
    }
    return out;
}

}  // namespace

std::string DateTimeFormatter::Format(const DateTime& value, std::string_view format,
                                      const Culture& culture) {
    const DateTimeFormatInfo& info = culture.DateTimeFormat();
    // An empty format means the general form; it must be replaced before the length test so that
    // it is expanded like a given "G".
    if (format.empty()) format = "G";
    if (format.size() == 1) {
        // The fixed forms always use the invariant names and separators.
        const char letter = format[0];
        const bool fixed = letter == 'o' || letter == 'O' || letter == 's' || letter == 'u';
        return FormatCustom(value, ExpandStandard(letter, info),
                            fixed ? Culture::Invariant().DateTimeFormat() : info);
    }
    // Two or more characters are always a custom pattern, so "dd" is a padded day and not a
    // standard form.
    return FormatCustom(value, format, info);
}

}  // namespace bw::engine
