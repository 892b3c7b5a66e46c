/*
 * Checks durations held as a signed 64-bit count of ticks of 100 ns: their text forms, conversion
 * from fractional units, and parsing. The constant form is written and read back in one table,
 * while the other tests cover forms that depend on a culture or a custom pattern and the looser
 * spellings that Parse accepts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/text/FormatError.h"
#include "engine/text/TimeSpan.h"

using namespace bw::engine;

TEST(TimeSpan, ConstantFormRoundTrips) {
    struct Case {
        TimeSpan span;
        const char* text;
    };
    const std::vector<Case> cases = {
        {TimeSpan(), "00:00:00"},
        {TimeSpan::FromSeconds(3725), "01:02:05"},
        {TimeSpan::FromDays(1.5), "1.12:00:00"},
        {TimeSpan::FromMilliseconds(250), "00:00:00.2500000"},
        {-(TimeSpan(1, 2, 3, 4) + TimeSpan(5)), "-1.02:03:04.0000005"},
        {TimeSpan(366, 0, 0, 0), "366.00:00:00"},
        {TimeSpan::MaxValue(), "10675199.02:48:05.4775807"},
        {TimeSpan::MinValue(), "-10675199.02:48:05.4775808"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.span.ToString(), c.text);
        // The smallest value is printed but not read back. Its magnitude is one tick more than
        // MaxValue can hold.
        if (c.span != TimeSpan::MinValue()) {
            EXPECT_EQ(TimeSpan::Parse(c.text), c.span) << c.text;
        }
    }
}

TEST(TimeSpan, GeneralAndCustomForms) {
    const auto& invariant = Culture::Invariant();
    const TimeSpan span = TimeSpan::FromSeconds(3725);
    EXPECT_EQ(span.ToString("g", invariant), "1:02:05");
    // 90061.5 seconds are 1 day, 1 hour, 1 minute and 1.5 seconds. The short form leaves out zero
    // days and trailing zeros, while G on the next line keeps the days and all seven decimals.
    EXPECT_EQ(TimeSpan::FromSeconds(90061.5).ToString("g", invariant), "1:1:01:01.5");
    EXPECT_EQ(TimeSpan::FromSeconds(1.5).ToString("G", invariant), "0:00:00:01.5000000");
    EXPECT_EQ(TimeSpan::FromSeconds(1.5).ToString("g", Culture::Get("ru-RU")), "0:00:01,5");
    EXPECT_EQ(span.ToString("mm\\:ss"), "02:05");
    EXPECT_EQ(span.ToString("hh\\:mm\\:ss"), "01:02:05");
    EXPECT_EQ(span.ToString("hh':'mm"), "01:02");
    // The percent sign marks a single letter as a custom pattern, since one letter alone is read
    // as a standard form. A percent sign with nothing after it is an error.
    EXPECT_EQ(TimeSpan(2, 3, 0, 0).ToString("%d"), "2");
    EXPECT_EQ(TimeSpan(2, 3, 0, 0).ToString("d\\.hh"), "2.03");
    EXPECT_EQ(TimeSpan::FromMilliseconds(1250).ToString("s\\.fff"), "1.250");
    EXPECT_EQ(TimeSpan::FromMilliseconds(1250).ToString("s\\.FFF"), "1.25");
    EXPECT_EQ((-span).ToString("mm\\:ss"), "02:05");  // custom forms carry no sign
    for (const char* bad : {"mm:ss", "x", "hhh", "'open", "mm\\", "%"})
        EXPECT_THROW(span.ToString(bad), FormatError) << bad;
}

TEST(TimeSpan, SecondsConvertToWholeMilliseconds) {
    // 6.2831855 s is 6283.1855 ms and becomes 6283 ms. Halves go away from zero, so the next two
    // lines give 1 ms and -1 ms.
    EXPECT_EQ(TimeSpan::FromSeconds(6.2831855).Ticks(), 6283 * TimeSpan::TicksPerMillisecond);
    EXPECT_EQ(TimeSpan::FromSeconds(0.0005).Ticks(), TimeSpan::TicksPerMillisecond);
    EXPECT_EQ(TimeSpan::FromSeconds(-0.0005).Ticks(), -TimeSpan::TicksPerMillisecond);
    EXPECT_EQ(TimeSpan::FromDays(1.5), TimeSpan(36, 0, 0));
    EXPECT_EQ(TimeSpan::FromSeconds(45), TimeSpan(0, 0, 45));
    EXPECT_DOUBLE_EQ(TimeSpan(36, 0, 0).TotalDays(), 1.5);
    EXPECT_EQ(TimeSpan(1, 2, 3, 4).Days(), 1);
    // Hours is the part left after whole days, while TotalDays above is the entire span as a
    // fraction.
    EXPECT_EQ(TimeSpan(1, 2, 3, 4).Hours(), 2);
    EXPECT_THROW(TimeSpan::FromSeconds(NAN), std::invalid_argument);
    EXPECT_THROW(TimeSpan::FromDays(1e300), std::overflow_error);
}

TEST(TimeSpan, ParsesTheScheduleTableForms) {
    struct Case {
        const char* text;
        std::optional<std::int64_t> seconds;
    };
    // A lone number means days, so "5" is 5 * 86400 seconds. Two parts are hours and minutes, and
    // a fourth part in front is days. Fields do not carry over: "25:00" is refused and not read as
    // a day and an hour. A fraction has room for seven digits, one tick being the smallest step,
    // so eight are refused.
    const std::vector<Case> cases = {
        {"8:30", 8 * 3600 + 30 * 60},
        {"08:30:00", 8 * 3600 + 30 * 60},
        {"1.02:00:00", 26 * 3600},
        {"1.01:00", 90000},
        {"00:00", 0},
        {" 8:30 ", 8 * 3600 + 30 * 60},
        {"-1:00", -3600},
        {"5", 5 * 86400},
        {"1:02:03:04", 86400 + 2 * 3600 + 3 * 60 + 4},
        {"25:00", std::nullopt},
        {"12:60", std::nullopt},
        {"00:00:60", std::nullopt},
        {"", std::nullopt},
        {"8:", std::nullopt},
        {"a", std::nullopt},
        {"1.2.3", std::nullopt},
        {"00:00:00.12345678", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto span = TimeSpan::Parse(c.text);
        if (!c.seconds) {
            EXPECT_FALSE(span) << c.text;
            // Leaves before the checks below, which read the span.
            continue;
        }
        ASSERT_TRUE(span) << c.text;
        EXPECT_EQ(span->Ticks(), *c.seconds * TimeSpan::TicksPerSecond) << c.text;
    }
    // Stands outside the table because the table counts whole seconds.
    EXPECT_EQ(TimeSpan::Parse("00:00:01.5"), TimeSpan::FromMilliseconds(1500));
}
