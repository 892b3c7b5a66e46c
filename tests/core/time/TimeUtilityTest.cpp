/*
 * Checks how a duration becomes localized words and how instants convert to and from seconds since
 * the epoch. The word table runs under a localization session that supplies the unit names, while
 * the epoch checks start none. Both tests meet at the bound of 366 days, from which a duration
 * counts as endless.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/time/TimeUtility.h"
#include "engine/text/DateTime.h"
#include "support/LocalizationFixture.h"

using namespace bw;
using bw::engine::DateTime;
using bw::engine::DateTimeKind;
using bw::engine::TimeSpan;
using bw::test::LocalizationFixture;

TEST(TimeUtility, ToLocalizedWritesTheLargestUnitsFirst) {
    LocalizationFixture f;
    f.StartGeneral(bw::test::UnitWords);
    // 3725 s is 1 * 3600 + 2 * 60 + 5, hence 1h 2m 5s, and a count of 1 cuts that to 1h. 45 days
    // is one month of 30 plus 15 days.
    const struct {
        const char* name;
        TimeSpan duration;
        int count;
        bool trailingZeros;
        const char* expected;
    } cases[] = {
        {"hour minutes seconds", TimeSpan(0, 0, 3725), 2147483647, false, "1h 2m 5s"},
        {"count 1", TimeSpan(0, 0, 3725), 1, false, "1h"},
        {"zero part left out", TimeSpan(0, 0, 3605), 2147483647, false, "1h 5s"},
        {"zero part kept", TimeSpan(0, 0, 3605), 2147483647, true, "1h 0m 5s"},
        {"months of 30 days", TimeSpan(45, 0, 0, 0), 2147483647, false, "1mo 15d"},
        {"zero", TimeSpan::Zero(), 2147483647, false, "0s"},
        {"negative", TimeSpan(0, 0, -30), 2147483647, false, "0s"},
        {"endless", TimeSpan(366, 0, 0, 0), 2147483647, false, "Forever"},
        {"just finite", TimeSpan(366, 0, 0, 0) - TimeSpan(0, 0, 1), 2147483647, false, "12mo 5d 23h 59m 59s"},
        {"far beyond", TimeSpan::MaxValue(), 2, false, "Forever"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TimeUtility::ToLocalized(c.duration, c.count, c.trailingZeros), c.expected);
    }
}

TEST(TimeUtility, EpochSecondsBothWays) {
    const DateTime day2 = TimeUtility::FromEpoch(86400);
    EXPECT_EQ(day2, DateTime(1970, 1, 2, 0, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(day2.Kind(), DateTimeKind::Utc);
    EXPECT_DOUBLE_EQ(TimeUtility::ToEpoch(day2), 86400);
    // 1.2346 s is 1234.6 ms, which rounds to 1235; cutting the fraction off would leave 234.
    EXPECT_EQ(TimeUtility::FromEpoch(1.2346).Millisecond(), 235) << "rounded to the millisecond";
    // The local form names the same instant, so the result is 0 in whatever time zone the test
    // runs.
    EXPECT_DOUBLE_EQ(TimeUtility::ToEpoch(DateTime(1970, 1, 1, 0, 0, 0, DateTimeKind::Utc).ToLocalTime()), 0);
    EXPECT_TRUE(TimeUtility::IsFinite(TimeSpan(365, 0, 0, 0)));
    EXPECT_FALSE(TimeUtility::IsFinite(TimeSpan(366, 0, 0, 0)));
}
