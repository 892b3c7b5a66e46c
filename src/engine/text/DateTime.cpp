/*
 * Does calendar arithmetic, time zone conversion, formatting calls and parsing on a single 64-bit
 * tick count plus a kind; year, month and day are worked out from the ticks on request.
 * DateToTicks turns a date into ticks and Civil turns ticks back into a date, so the two must stay
 * exact inverses. The Add methods throw when a result leaves the range, while the conversions
 * between UTC and local time clamp it. The parsers check the fields before they build a value, so
 * malformed text gives an empty optional rather than an exception.
 */
#include "engine/text/DateTime.h"

#include <chrono>
#include <stdexcept>

#include "engine/text/Culture.h"
#include "engine/text/DateTimeFormatter.h"
#include "engine/text/LocalTimeZone.h"

namespace bw::engine {

namespace {

// Ticks from 0001-01-01 to 1970-01-01: 719,162 days of 864,000,000,000 ticks, the same value
// DateToTicks(1970, 1, 1) gives.
constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000LL;
// One more than the whole milliseconds in MaxTicks, used as an exclusive bound. It is small enough
// to be exact as a double, and multiplying anything below it by TicksPerMillisecond still fits in
// 64 bits.
constexpr std::int64_t MaxMilliseconds = DateTime::MaxTicks / TimeSpan::TicksPerMillisecond + 1;
// Days before each month in a common year. The thirteenth entry lets DaysInMonth subtract
// neighbours for December too; leap days are added by the callers.
constexpr int DaysToMonth[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};

void CheckTicks(std::int64_t ticks) {
    if (ticks < 0 || ticks > DateTime::MaxTicks) throw std::out_of_range("DateTime outside years 1 to 9999");
}

// Pins an out-of-range count to the nearest limit, so the constructor's check cannot throw after a
// zone conversion. MinValue taken as local time in a zone three hours ahead of UTC would give
// -108,000,000,000 ticks and becomes 0.
std::int64_t Clamp(std::int64_t ticks) {
    return ticks < 0 ? 0 : ticks > DateTime::MaxTicks ? DateTime::MaxTicks : ticks;
}

// Space, or the control characters from tab to carriage return; independent of the process locale.
bool IsWhite(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// A tiny cursor for the parsers below.
struct Cursor {
    // Only a view, so the parsed text must outlive the cursor.
    std::string_view text;
    std::size_t at = 0;

    bool End() const { return at >= text.size(); }
    void SkipWhite() {
        while (!End() && IsWhite(text[at])) ++at;
    }
    // Moves on only when the character matches, so a caller can try one character after another at
    // the same place.
    bool Take(char c) {
        if (End() || text[at] != c) return false;
        ++at;
        return true;
    }
    // Up to maxDigits digits; the count read goes to `count`.
    bool Number(int& value, int minDigits, int maxDigits, int* count = nullptr) {
        // Digits read before a failure stay consumed; a caller must give up or put `at` back
        // itself. The digit limit, at most 4 in the calls below, also keeps `value` from
        // overflowing.
        int digits = 0;
        value = 0;
        while (!End() && digits < maxDigits && text[at] >= '0' && text[at] <= '9') {
            value = value * 10 + (text[at] - '0');
            ++at;
            ++digits;
        }
        if (count != nullptr) *count = digits;
        return digits >= minDigits;
    }
    // A fraction of 1 to 7 digits as ticks; extra digits beyond seven are read and dropped.
    bool FractionTicks(std::int64_t& ticks) {
        ticks = 0;
        int digits = 0;
        while (!End() && text[at] >= '0' && text[at] <= '9') {
            if (digits < 7) ticks = ticks * 10 + (text[at] - '0');
            ++digits;
            ++at;
        }
        // Scales a short fraction up to 100 ns units: ".5" reads 5 and is padded six times to
        // 5,000,000 ticks, half a second.
        for (int pad = digits; pad < 7; ++pad) ticks *= 10;
        return digits > 0;
    }
};

// The month test has to come before DaysInMonth, which throws for a month outside 1 to 12;
// short-circuiting keeps this a plain yes or no.
bool ValidDate(int year, int month, int day) {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DateTime::DaysInMonth(year, month);
}

}  // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : ticks(ticks), kind(kind) {
    CheckTicks(ticks);
}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : ticks(DateToTicks(year, month, day)), kind(kind) {}

// No CheckTicks is needed here: the two helpers reject fields that do not exist, and the last
// valid second of year 9999 is still below MaxTicks.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : ticks(DateToTicks(year, month, day) + TimeToTicks(hour, minute, second)), kind(kind) {}

// Delegates first, so the date and time are already checked when the milliseconds are added; at
// most 999 of them cannot reach the next second.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, kind) {
    if (millisecond < 0 || millisecond > 999) throw std::out_of_range("millisecond outside 0 to 999");
    ticks += millisecond * TimeSpan::TicksPerMillisecond;
}

DateTime DateTime::UnixEpoch() {
    return DateTime(UnixEpochTicks, DateTimeKind::Utc);
}

// The system clock counts from 1970, so its time is cut to 100 ns units and moved onto the year 1
// scale.
DateTime DateTime::UtcNow() {
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    const auto hundreds =
        std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(since);
    return DateTime(UnixEpochTicks + hundreds.count(), DateTimeKind::Utc);
}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}

bool DateTime::IsLeapYear(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) throw std::out_of_range("month outside 1 to 12");
    // February 2024: 59 - 31 + 1 = 29.
    return DaysToMonth[month] - DaysToMonth[month - 1] + (month == 2 && IsLeapYear(year) ? 1 : 0);
}

std::int64_t DateTime::DateToTicks(int year, int month, int day) {
    if (!ValidDate(year, month, day)) throw std::out_of_range("date does not exist");
    const std::int64_t y = year - 1;
    // Whole years before this one, with their leap days by the Gregorian rule, then whole months,
    // then days counted from zero. For 1970-01-01, y is 1969 and the sum is 718,685 + 492 - 19 + 4
    // = 719,162 days.
    std::int64_t days = y * 365 + y / 4 - y / 100 + y / 400 + DaysToMonth[month - 1] + day - 1;
    // The table describes common years, so dates after February need this year's own leap day.
    if (month > 2 && IsLeapYear(year)) ++days;
    return days * TimeSpan::TicksPerDay;
}

std::int64_t DateTime::TimeToTicks(int hour, int minute, int second) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        throw std::out_of_range("time does not exist");
    return hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
           second * TimeSpan::TicksPerSecond;
}

void DateTime::Civil(int& year, int& month, int& day) const {
    // Days since 0001-01-01, shifted so that years start on March 1 (the leap day comes last).
    const std::int64_t days = ticks / TimeSpan::TicksPerDay + 306;  // 0000-03-01 -> 0001-01-01
    // The calendar repeats after 400 years, which are 146,097 days.
    const std::int64_t era = days / 146097;
    const std::int64_t dayOfEra = days - era * 146097;
    // Takes out the leap days passed so far, so that dividing by 365 gives a year from 0 to 399;
    // without the corrections the last days of long cycles would spill into a year too many.
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Counted from March, months follow a 31, 30, 31, 30, 31 rhythm of 153 days per five months,
    // which this linear formula reproduces. Tick 0 gives dayOfYear 306 and monthIndex 10, hence
    // January 1.
    const std::int64_t monthIndex = (5 * dayOfYear + 2) / 153;
    day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    // January and February close a year that began in March, so they belong to the next calendar
    // year.
    year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
}

int DateTime::Year() const {
    int year = 0, month = 0, day = 0;
    Civil(year, month, day);
    return year;
}

int DateTime::Month() const {
    int year = 0, month = 0, day = 0;
    Civil(year, month, day);
    return month;
}

int DateTime::Day() const {
    int year = 0, month = 0, day = 0;
    Civil(year, month, day);
    return day;
}

// Day 0 plus 1 gives 1, Monday in an enum that starts with Sunday at 0. The enum needs its
// namespace in the cast because the method has the same name.
DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<engine::DayOfWeek>((ticks / TimeSpan::TicksPerDay + 1) % 7);
}

int DateTime::DayOfYear() const {
    int year = 0, month = 0, day = 0;
    Civil(year, month, day);
    // March 1, 2024 is 59 + 1 + 1 = 61.
    return DaysToMonth[month - 1] + day + (month > 2 && IsLeapYear(year) ? 1 : 0);
}

DateTime DateTime::Add(TimeSpan span) const {
    return AddTicks(span.Ticks());
}

DateTime DateTime::AddTicks(std::int64_t value) const {
    // Compares against the room left on either side instead of adding first, so a huge value
    // cannot overflow before it is refused.
    if (value > MaxTicks - ticks || value < -ticks)
        throw std::out_of_range("DateTime outside years 1 to 9999");
    return DateTime(ticks + value, kind);
}

namespace {

std::int64_t RoundedMilliseconds(double value, double millisecondsPerUnit) {
    // The cast below truncates toward zero, so half a unit is added away from zero first: 1.5 ms
    // becomes 2 and -1.5 ms becomes -2.
    const double milliseconds = value * millisecondsPerUnit + (value >= 0 ? 0.5 : -0.5);
    // Written as a negated range test so that NaN, which fails both comparisons, throws too
    // instead of reaching the integer cast.
    if (!(milliseconds > -MaxMilliseconds && milliseconds < MaxMilliseconds))
        throw std::out_of_range("DateTime outside years 1 to 9999");
    return static_cast<std::int64_t>(milliseconds);
}

}  // namespace

DateTime DateTime::AddMilliseconds(double value) const {
    return AddTicks(RoundedMilliseconds(value, 1.0) * TimeSpan::TicksPerMillisecond);
}
DateTime DateTime::AddSeconds(double value) const {
    return AddTicks(RoundedMilliseconds(value, 1000.0) * TimeSpan::TicksPerMillisecond);
}
DateTime DateTime::AddMinutes(double value) const {
    return AddTicks(RoundedMilliseconds(value, 60'000.0) * TimeSpan::TicksPerMillisecond);
}
DateTime DateTime::AddHours(double value) const {
    return AddTicks(RoundedMilliseconds(value, 3'600'000.0) * TimeSpan::TicksPerMillisecond);
}
DateTime DateTime::AddDays(double value) const {
    return AddTicks(RoundedMilliseconds(value, 86'400'000.0) * TimeSpan::TicksPerMillisecond);
}

DateTime DateTime::AddMonths(int months) const {
    // The limits cover 10,000 years either way and keep the sum below from overflowing an int.
    if (months < -120000 || months > 120000) throw std::out_of_range("months outside the range");
    int year = 0, month = 0, day = 0;
    Civil(year, month, day);
    const int index = month - 1 + months;
    if (index >= 0) {
        month = index % 12 + 1;
        year += index / 12;
    } else {
        // Integer division truncates toward zero, so negative indexes need their own formulas.
        // Three months before March gives index -1: month 12, year moved by -12 / 12 = -1.
        month = 12 + (index + 1) % 12;
        year += (index - 11) / 12;
    }
    if (year < 1 || year > 9999) throw std::out_of_range("DateTime outside years 1 to 9999");
    // A day the target month lacks falls back to its last one: January 31 plus one month is
    // February 28 or 29. The time of day is carried over unchanged.
    day = std::min(day, DaysInMonth(year, month));
    return DateTime(DateToTicks(year, month, day) + ticks % TimeSpan::TicksPerDay, kind);
}

DateTime DateTime::AddYears(int years) const {
    // Checked before the multiplication, which could otherwise overflow. February 29 moved to a
    // common year becomes February 28 through AddMonths.
    if (years < -10000 || years > 10000) throw std::out_of_range("years outside the range");
    return AddMonths(years * 12);
}

DateTime DateTime::ToUniversalTime() const {
    if (kind == DateTimeKind::Utc) return *this;
    // The offset is looked up by wall-clock time here and by UTC time in ToLocalTime, matching
    // what the ticks mean in each case.
    return DateTime(Clamp(ticks - LocalTimeZone::OffsetAtLocal(ticks).Ticks()), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (kind == DateTimeKind::Local) return *this;
    return DateTime(Clamp(ticks + LocalTimeZone::OffsetAtUtc(ticks).Ticks()), DateTimeKind::Local);
}

std::string DateTime::ToString() const {
    // The current culture is read at each call, so the same value can print differently after
    // Culture::SetCurrent.
    return ToString("G", Culture::Current());
}

std::string DateTime::ToString(std::string_view format) const {
    return ToString(format, Culture::Current());
}

std::string DateTime::ToString(std::string_view format, const Culture& culture) const {
    return DateTimeFormatter::Format(*this, format, culture);
}

std::optional<DateTime> DateTime::ParseRoundTrip(std::string_view text) {
    Cursor in{text};
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!(in.Number(year, 4, 4) && in.Take('-') && in.Number(month, 2, 2) && in.Take('-') &&
          in.Number(day, 2, 2) && in.Take('T') && in.Number(hour, 2, 2) && in.Take(':') &&
          in.Number(minute, 2, 2) && in.Take(':') && in.Number(second, 2, 2)))
        return std::nullopt;
    std::int64_t fraction = 0;
    // The fraction is optional, but a point without digits after it is an error.
    if (in.Take('.') && !in.FractionTicks(fraction)) return std::nullopt;
    // Number never yields a negative value, so the time fields need upper limits only. This must
    // precede DateToTicks and TimeToTicks, which throw.
    if (!ValidDate(year, month, day) || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    const std::int64_t wallTicks =
        DateToTicks(year, month, day) + TimeToTicks(hour, minute, second) + fraction;
    if (in.End()) return DateTime(wallTicks, DateTimeKind::Unspecified);
    if (in.Take('Z')) {
        if (!in.End()) return std::nullopt;
        return DateTime(wallTicks, DateTimeKind::Utc);
    }
    const bool ahead = in.Take('+');
    if (!ahead && !in.Take('-')) return std::nullopt;
    int offsetHours = 0, offsetMinutes = 0;
    if (!(in.Number(offsetHours, 2, 2) && in.Take(':') && in.Number(offsetMinutes, 2, 2) && in.End()) ||
        offsetHours > 14 || offsetMinutes > 59)
        return std::nullopt;
    const std::int64_t offset =
        offsetHours * TimeSpan::TicksPerHour + offsetMinutes * TimeSpan::TicksPerMinute;
    // A zone ahead of UTC shows a later clock, so its offset is subtracted: 12:00:00+03:00 is
    // 09:00:00 UTC.
    const std::int64_t utcTicks = wallTicks - (ahead ? offset : -offset);
    // A date at either end of the range can leave it once the offset is applied; the constructor
    // would throw, so the parser refuses it here.
    if (utcTicks < 0 || utcTicks > MaxTicks) return std::nullopt;
    return DateTime(utcTicks, DateTimeKind::Utc).ToLocalTime();
}

std::optional<DateTime> DateTime::ParseInvariant(std::string_view text) {
    std::size_t first = 0;
    while (first < text.size() && IsWhite(text[first])) ++first;
    std::size_t last = text.size();
    while (last > first && IsWhite(text[last - 1])) --last;
    // The round-trip parser accepts no surrounding white space, so it gets the trimmed text and
    // goes first; only if it fails are the slash and time forms tried.
    if (auto roundTrip = ParseRoundTrip(text.substr(first, last - first))) return roundTrip;

    Cursor in{text};
    in.SkipWhite();
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    std::int64_t fraction = 0;
    bool hasDate = false;
    bool hasTime = false;

    // The first number may be a month or an hour, and only the character after it tells which.
    // Without a '/' the cursor returns here and the number is read again as an hour.
    const std::size_t start = in.at;
    int number = 0;
    if (!in.Number(number, 1, 2)) return std::nullopt;
    in.SkipWhite();
    if (in.Take('/')) {
        month = number;
        in.SkipWhite();
        if (!in.Number(day, 1, 2)) return std::nullopt;
        in.SkipWhite();
        if (!in.Take('/')) return std::nullopt;
        in.SkipWhite();
        int yearDigits = 0;
        if (!in.Number(year, 1, 4, &yearDigits)) return std::nullopt;
        // Goes by digits typed, not by value: "29" becomes 2029 and "30" becomes 1930, while
        // "0029" stays year 29.
        if (yearDigits <= 2)
            year += year < 30 ? 2000 : 1900;  // two-digit years as the invariant culture reads them
        hasDate = true;
        in.SkipWhite();
    } else {
        in.at = start;
    }

    if (!in.End()) {
        if (!in.Number(hour, 1, 2)) return std::nullopt;
        in.SkipWhite();
        if (!in.Take(':')) return std::nullopt;
        in.SkipWhite();
        if (!in.Number(minute, 1, 2)) return std::nullopt;
        in.SkipWhite();
        if (in.Take(':')) {
            in.SkipWhite();
            if (!in.Number(second, 1, 2)) return std::nullopt;
            if (in.Take('.') && !in.FractionTicks(fraction)) return std::nullopt;
        }
        in.SkipWhite();
        const std::string_view rest = in.text.substr(in.at);
        const auto designator = [&](char letter) {
            // Adding 32 gives the lower-case ASCII letter, so "PM", "pm" and "Pm" all match.
            return rest.size() >= 2 && (rest[0] == letter || rest[0] == letter + 32) &&
                   (rest[1] == 'M' || rest[1] == 'm');
        };
        if (designator('A') || designator('P')) {
            if (hour < 1 || hour > 12) return std::nullopt;
            // The remainder turns 12 into 0 before the afternoon shift: 12 AM is 0, 12 PM is 12
            // and 3 PM is 15.
            hour = hour % 12 + (designator('P') ? 12 : 0);
            in.at += 2;
            in.SkipWhite();
        }
        hasTime = true;
    }
    // Text left over after the last recognized part makes the whole input invalid.
    if (!in.End() || !(hasDate || hasTime)) return std::nullopt;
    if (!ValidDate(year, month, day) || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    return DateTime(DateToTicks(year, month, day) + TimeToTicks(hour, minute, second) + fraction);
}

}  // namespace bw::engine
