#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/text/TimeSpan.h"

namespace bw::engine {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A date and time in ticks of 100 ns since 0001-01-01 00:00:00 (proleptic Gregorian calendar), from
// year 1 to year 9999, with a kind. Comparisons look at the ticks only, as the runtime does.
class DateTime {
public:
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999LL;

    // The minimum value: year 1, January 1, 00:00:00, unspecified kind.
    constexpr DateTime() = default;
    // Throws std::out_of_range outside [0, MaxTicks].
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    // Throws std::out_of_range for a date or time that does not exist.
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static constexpr DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue() { return DateTime(MaxTicks); }
    // 1970-01-01 00:00:00 UTC.
    static DateTime UnixEpoch();
    static DateTime UtcNow();
    static DateTime Now();
    static DateTime SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(value.ticks, kind); }
    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    constexpr std::int64_t Ticks() const { return ticks; }
    constexpr DateTimeKind Kind() const { return kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(ticks / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(ticks / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(ticks / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(ticks / TimeSpan::TicksPerMillisecond % 1000); }
    engine::DayOfWeek DayOfWeek() const;
    int DayOfYear() const;
    DateTime Date() const { return DateTime(ticks - ticks % TimeSpan::TicksPerDay, kind); }
    TimeSpan TimeOfDay() const { return TimeSpan(ticks % TimeSpan::TicksPerDay); }

    // All throw std::out_of_range when the result leaves the range of years 1 to 9999. The double
    // forms round to the nearest whole millisecond, as the runtime does.
    DateTime Add(TimeSpan span) const;
    DateTime AddTicks(std::int64_t value) const;
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;

    // An unspecified time is taken as local by ToUniversalTime and as UTC by ToLocalTime; results
    // beyond the range are clamped to MinValue or MaxValue.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;

    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime operator-(TimeSpan span) const { return Add(-span); }
    TimeSpan operator-(DateTime other) const { return TimeSpan(ticks - other.ticks); }
    bool operator==(const DateTime& other) const { return ticks == other.ticks; }
    std::strong_ordering operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }

    // The general form "G" of the current culture.
    std::string ToString() const;
    // Standard forms "d", "D", "f", "F", "g", "G", "M", "o", "s", "t", "T", "u", "y" or a custom
    // pattern ("MM/dd/yyyy HH:mm:ss", "yyyy-MM-ddTHH:mm:ss.FFFFFFFK"). Throws FormatError.
    std::string ToString(std::string_view format) const;
    std::string ToString(std::string_view format, const Culture& culture) const;

    // The round-trip form: yyyy-MM-ddTHH:mm:ss[.fraction up to 7 digits][Z | +hh:mm | -hh:mm].
    // "Z" gives a UTC time, an offset a local time (converted to the device's zone), nothing an
    // unspecified one.
    static std::optional<DateTime> ParseRoundTrip(std::string_view text);
    // The invariant culture's forms, white space allowed before, after and between the parts:
    // M/d/yyyy with an optional time H:mm[:ss[.fraction]] [AM|PM], a time alone (on year 1, January 1),
    // or the round-trip form. Unspecified kind unless the text carries a zone.
    static std::optional<DateTime> ParseInvariant(std::string_view text);

private:
    static std::int64_t DateToTicks(int year, int month, int day);
    static std::int64_t TimeToTicks(int hour, int minute, int second);
    void Civil(int& year, int& month, int& day) const;

    std::int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;
};

}  // namespace bw::engine
