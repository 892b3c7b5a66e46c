/*
 * Covers dates as a count of ticks from the start of year 1 together with a kind: UTC, local or
 * unspecified. The tests go from calendar arithmetic to formatting, then parsing back, then
 * conversion to and from the device's time zone. Conversions are compared with the C library's
 * answer for the same zone, and with fixed offsets where the zone is one the test knows. Equality
 * between dates looks at ticks alone, so the kind is checked separately wherever it matters.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <stdexcept>
#include <vector>

#include "engine/text/DateTime.h"
#include "engine/text/FormatError.h"
#include "engine/text/LocalTimeZone.h"

using namespace bw::engine;

namespace {

const Culture& Invariant() {
    return Culture::Invariant();
}

// The C library's view of the same zone, as an independent check of the ICU conversions.
std::int64_t LibcLocalTicks(const DateTime& utc) {
    // Division drops any part of a second, so the result can match ToLocalTime to the tick just
    // for instants on a whole second, as those in the conversion test are.
    const std::time_t seconds = (utc - DateTime::UnixEpoch()).Ticks() / TimeSpan::TicksPerSecond;
    std::tm local{};
    localtime_r(&seconds, &local);
    // The C structure counts years from 1900 and months from 0, while DateTime takes the full year
    // and months from 1.
    return DateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                    local.tm_sec)
        .Ticks();
}

}  // namespace

TEST(DateTime, MinimumValueAndCalendar) {
    const DateTime zero;
    EXPECT_EQ(zero.Ticks(), 0);
    EXPECT_EQ(zero.Kind(), DateTimeKind::Unspecified);
    EXPECT_EQ(zero.ToString("yyyy-MM-dd HH:mm:ss", Invariant()), "0001-01-01 00:00:00");
    EXPECT_EQ(zero.DayOfWeek(), DayOfWeek::Monday);
    // There are 719162 days from 0001-01-01 to 1970-01-01. At 864,000,000,000 ticks of 100 ns a
    // day, that gives this number.
    EXPECT_EQ(DateTime::UnixEpoch().Ticks(), 621'355'968'000'000'000LL);

    const DateTime date(2026, 3, 5, 14, 7, 9, 250);
    EXPECT_EQ(date.Year(), 2026);
    EXPECT_EQ(date.Month(), 3);
    EXPECT_EQ(date.Day(), 5);
    EXPECT_EQ(date.Millisecond(), 250);
    EXPECT_EQ(date.DayOfWeek(), DayOfWeek::Thursday);
    // 31 days of January, 28 of February and 5 of March.
    EXPECT_EQ(date.DayOfYear(), 64);
    const DateTime last(9999, 12, 31, 23, 59, 59);
    EXPECT_EQ(last.Year(), 9999);
    EXPECT_EQ(last.Day(), 31);
    EXPECT_EQ(DateTime(2024, 2, 29).DayOfYear(), 60);
    // A day that the target month lacks is pulled back to its last day, so January 31 plus a month
    // is February 28, or 29 in a leap year, and does not spill into March.
    EXPECT_EQ(DateTime(2026, 1, 31).AddMonths(1), DateTime(2026, 2, 28));
    EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(1), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime(2026, 3, 5).AddMonths(-3), DateTime(2025, 12, 5));
    // Added seconds are rounded to whole milliseconds: 0.4 ms is lost, and 0.5 ms on the next line
    // counts as 1.
    EXPECT_EQ(DateTime(2026, 3, 5).AddSeconds(0.0004), DateTime(2026, 3, 5));
    EXPECT_EQ(DateTime(2026, 3, 5).AddSeconds(0.0005).Millisecond(), 1);
    EXPECT_THROW(DateTime(2026, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime(2026, 1, 1, 24, 0, 0), std::out_of_range);
    // Arithmetic that leaves the range at either end throws; it neither wraps nor clamps. The zone
    // conversions tested further down clamp instead.
    EXPECT_THROW(DateTime::MaxValue().AddTicks(1), std::out_of_range);
    EXPECT_THROW(DateTime().AddDays(-1), std::out_of_range);
}

TEST(DateTime, EpochSecondsAndTheRoundTripForm) {
    const DateTime day = DateTime::UnixEpoch().AddSeconds(86400);
    EXPECT_EQ(day, DateTime(1970, 1, 2, 0, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(day.Kind(), DateTimeKind::Utc);
    EXPECT_DOUBLE_EQ((day - DateTime::UnixEpoch()).TotalSeconds(), 86400);
    EXPECT_EQ(day.ToString("o", Invariant()), "1970-01-02T00:00:00.0000000Z");
    EXPECT_EQ(DateTime(2026, 3, 5, 14, 7, 9).ToString("o", Invariant()), "2026-03-05T14:07:09.0000000");

    struct Case {
        DateTime value;
        const char* text;
    };
    // The F digits drop trailing zeros, and the point with them when nothing is left: 250 ms
    // prints as .25 and a whole second prints no fraction. K writes Z for UTC and nothing for an
    // unspecified time, which is how the kind survives the trip through text.
    const char* const slotPattern = "yyyy-MM-ddTHH:mm:ss.FFFFFFFK";
    const std::vector<Case> cases = {
        {DateTime(2026, 3, 5, 14, 7, 9, 250, DateTimeKind::Utc), "2026-03-05T14:07:09.25Z"},
        {DateTime(2026, 3, 5, 14, 7, 9), "2026-03-05T14:07:09"},
        {DateTime(DateTime(2026, 3, 5).Ticks() + 1, DateTimeKind::Utc), "2026-03-05T00:00:00.0000001Z"},
        {DateTime(), "0001-01-01T00:00:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value.ToString(slotPattern, Invariant()), c.text);
        const auto parsed = DateTime::ParseRoundTrip(c.text);
        // ASSERT stops the test here, since the next lines dereference the optional.
        ASSERT_TRUE(parsed) << c.text;
        EXPECT_EQ(parsed->Ticks(), c.value.Ticks()) << c.text;
        EXPECT_EQ(parsed->Kind(), c.value.Kind()) << c.text;
    }
    // The rows are, in turn, a missing time, month 13, an unknown suffix, a leap day in a common
    // year, an offset hour of one digit, and hour 24. Bad text yields an empty result, not an
    // exception.
    for (const char* bad : {"2026-03-05", "2026-13-05T00:00:00", "2026-03-05T00:00:00X",
                            "2026-02-29T00:00:00", "2026-03-05T00:00:00+3:00", "2026-03-05T24:00:00"})
        EXPECT_FALSE(DateTime::ParseRoundTrip(bad)) << bad;
}

TEST(DateTime, LocalTimesRoundTripWithTheZoneOffset) {
    const DateTime local = DateTime(2026, 7, 1, 12, 30, 0, DateTimeKind::Local);
    // For a local time the text ends in the zone's offset. Parsing turns that offset back into a
    // local time, so ticks and kind both have to survive.
    const std::string text = local.ToString("o", Invariant());
    const auto parsed = DateTime::ParseRoundTrip(text);
    ASSERT_TRUE(parsed) << text;
    EXPECT_EQ(parsed->Kind(), DateTimeKind::Local);
    EXPECT_EQ(parsed->Ticks(), local.Ticks()) << text;
    // An offset from another zone is converted to the device's zone.
    const auto fromMoscow = DateTime::ParseRoundTrip("2026-07-01T15:00:00+03:00");
    ASSERT_TRUE(fromMoscow);
    // 15:00 at +03:00 is 12:00 UTC. Comparing in UTC keeps the expected value the same whatever
    // zone the machine is in.
    EXPECT_EQ(fromMoscow->ToUniversalTime(), DateTime(2026, 7, 1, 12, 0, 0, DateTimeKind::Utc));
}

TEST(DateTime, InvariantGeneralFormForPreferences) {
    const DateTime written(2026, 3, 5, 14, 7, 9, 250);
    EXPECT_EQ(written.ToString("MM/dd/yyyy HH:mm:ss", Invariant()), "03/05/2026 14:07:09");
    EXPECT_EQ(written.ToString("G", Invariant()), "03/05/2026 14:07:09");
    EXPECT_EQ(written.ToString("g", Invariant()), "03/05/2026 14:07");
    EXPECT_EQ(written.ToString("d", Invariant()), "03/05/2026");
    EXPECT_EQ(written.ToString("dddd, MMMM d; h:mm tt", Invariant()), "Thursday, March 5; 2:07 PM");

    const auto read = DateTime::ParseInvariant("03/05/2026 14:07:09");
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, DateTime(2026, 3, 5, 14, 7, 9));
    EXPECT_EQ(read->Kind(), DateTimeKind::Unspecified);
    EXPECT_NE(*read, written);  // the quarter second is gone

    struct Case {
        const char* text;
        bool parses;
    };
    // Blanks may stand around and between the parts, and the time or the date may be left out.
    // Text left over after a complete date and time makes the whole parse fail.
    const std::vector<Case> cases = {
        {"  03/05/2026   14:07:09 ", true},
        {"03 / 05 / 2026 14 : 07 : 09", true},
        {"3/5/2026", true},
        {"3/5/2026 2:07 PM", true},
        {"14:07", true},
        {"2026-03-05T14:07:09Z", true},
        {"", false},
        {"not a date", false},
        {"02/30/2026", false},
        {"03/05/2026 25:00", false},
        {"03/05/2026 14:07:09 x", false},
    };
    for (const auto& c : cases) EXPECT_EQ(DateTime::ParseInvariant(c.text).has_value(), c.parses) << c.text;
    // A time without a date lands on 0001-01-01, not on today. An empty result would compare
    // unequal here and fail without being dereferenced.
    EXPECT_EQ(DateTime::ParseInvariant("14:07"), DateTime(1, 1, 1, 14, 7, 0));
    EXPECT_EQ(DateTime::ParseInvariant("3/5/2026 2:07 PM"), DateTime(2026, 3, 5, 14, 7, 0));
}

TEST(DateTime, CultureGeneralForms) {
    const DateTime value(2026, 3, 5, 14, 7, 9);
    EXPECT_EQ(value.ToString("G", Culture::Get("ru-RU")), "05.03.2026 14:07:09");
    EXPECT_EQ(value.ToString("g", Culture::Get("en-US")), "3/5/2026 2:07 PM");
    // Russian puts the month in the genitive when a day stands beside it, and in the nominative
    // when it stands alone, as on the next line.
    EXPECT_EQ(value.ToString("d MMMM", Culture::Get("ru-RU")), "5 марта");
    EXPECT_EQ(value.ToString("MMMM", Culture::Get("ru-RU")), "март");
    EXPECT_THROW(value.ToString("Q", Invariant()), FormatError);
}

TEST(DateTime, ConversionsFollowTheLocalZone) {
    // Instants around daylight-saving changes of both test zones, and plain ones.
    const std::vector<DateTime> instants = {
        DateTime(2026, 1, 1, 0, 0, 0, DateTimeKind::Utc),
        DateTime(2026, 7, 1, 12, 0, 0, DateTimeKind::Utc),
        DateTime(2026, 3, 8, 6, 59, 59, DateTimeKind::Utc),
        DateTime(2026, 3, 8, 7, 0, 0, DateTimeKind::Utc),
        DateTime(2026, 11, 1, 5, 30, 0, DateTimeKind::Utc),
        DateTime(2026, 11, 1, 6, 30, 0, DateTimeKind::Utc),
        DateTime(2010, 7, 1, 0, 0, 0, DateTimeKind::Utc),
        DateTime(2014, 10, 25, 23, 0, 0, DateTimeKind::Utc),
        DateTime(1980, 5, 1, 0, 0, 0, DateTimeKind::Utc),
    };
    // New York springs forward at 07:00 UTC on 2026-03-08, so two instants lie a second apart
    // across the jump. On 2026-11-01 both 05:30 and 06:30 UTC read 01:30 there, first at -4 hours
    // and then at -5, so a wrong offset shows up as an hour's difference.
    for (const DateTime& utc : instants) {
        const DateTime local = utc.ToLocalTime();
        EXPECT_EQ(local.Kind(), DateTimeKind::Local);
        EXPECT_EQ(local.Ticks(), LibcLocalTicks(utc)) << utc.ToString("o", Culture::Invariant());
        EXPECT_EQ(local.Ticks() - utc.Ticks(), LocalTimeZone::OffsetAtUtc(utc.Ticks()).Ticks());
    }
    // Unspecified times count as UTC for ToLocalTime and as local for ToUniversalTime.
    const DateTime plain(2026, 7, 1, 12, 0, 0);
    EXPECT_EQ(plain.ToLocalTime(), DateTime::SpecifyKind(plain, DateTimeKind::Utc).ToLocalTime());
    EXPECT_EQ(plain.ToUniversalTime(), DateTime::SpecifyKind(plain, DateTimeKind::Local).ToUniversalTime());
    EXPECT_EQ(plain.ToLocalTime().ToUniversalTime(), plain);
    // The extremes clamp instead of leaving the range.
    EXPECT_GE(DateTime().ToUniversalTime().Ticks(), 0);
    EXPECT_LE(DateTime::MaxValue().ToLocalTime().Ticks(), DateTime::MaxTicks);
    // Writing the offset means asking for the zone's offset next to the lowest date, which must
    // not throw either.
    EXPECT_NO_THROW(DateTime().ToLocalTime().ToString("o", Invariant()));
    const DateTime now = DateTime::Now();
    EXPECT_EQ(now.Kind(), DateTimeKind::Local);
    // The two clock reads happen at slightly different moments, so the check allows a gap of up to
    // 5 seconds in either direction.
    EXPECT_LT((now.ToUniversalTime() - DateTime::UtcNow()).Duration(), TimeSpan::FromSeconds(5));
}

TEST(DateTime, KnownOffsetsOfTheTestZones) {
    // The zone belongs to the machine, so one run checks a single branch. The other branches need
    // runs under other zones.
    const std::string zone = LocalTimeZone::Id();
    const DateTime newYear(2026, 1, 1, 0, 0, 0, DateTimeKind::Utc);
    if (zone == "Europe/Moscow") {
        EXPECT_EQ(newYear.ToLocalTime(), DateTime(2026, 1, 1, 3, 0, 0));
        EXPECT_EQ(newYear.ToLocalTime().ToString("o", Invariant()), "2026-01-01T03:00:00.0000000+03:00");
    } else if (zone == "America/New_York") {
        // Midnight UTC less 5 hours falls on the evening before, which changes the day, the month
        // and the year at once.
        EXPECT_EQ(newYear.ToLocalTime(), DateTime(2025, 12, 31, 19, 0, 0));
        EXPECT_EQ(DateTime(2026, 7, 1, 12, 0, 0, DateTimeKind::Local).ToString("zzz", Invariant()), "-04:00");
        // 02:30 on the spring-forward day does not exist; 01:30 on the fall-back day happens twice.
        // Both take the standard offset.
        EXPECT_EQ(DateTime(2026, 3, 8, 2, 30, 0, DateTimeKind::Local).ToUniversalTime(),
                  DateTime(2026, 3, 8, 7, 30, 0));
        // 01:30 plus the 5 hours of standard time is 06:30 UTC. The daylight offset of 4 hours
        // would give 05:30.
        EXPECT_EQ(DateTime(2026, 11, 1, 1, 30, 0, DateTimeKind::Local).ToUniversalTime(),
                  DateTime(2026, 11, 1, 6, 30, 0));
    } else if (zone == "UTC" || zone == "Etc/UTC") {
        EXPECT_EQ(newYear.ToLocalTime(), DateTime(2026, 1, 1, 0, 0, 0));
    } else {
        // Reports the test as skipped, so an unlisted zone does not look like a pass.
        GTEST_SKIP() << "no known offsets for zone " << zone;
    }
}
