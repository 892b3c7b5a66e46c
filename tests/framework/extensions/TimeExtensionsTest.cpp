#include <gtest/gtest.h>

#include <string>

#include "engine/text/TimeSpan.h"
#include "framework/extensions/TimeExtensions.h"
#include "support/LocalizationFixture.h"

using namespace bw;
using bw::engine::TimeSpan;
using bw::test::LocalizationFixture;

namespace {

struct DurationCase {
    const char* name;
    TimeSpan time;
    bool trailingZeroes;
    bool showSecond;
    const char* expected;  // "|" stands for the internal separator
};

const DurationCase DurationCases[] = {
    {"zero", TimeSpan::Zero(), false, true, ""},
    {"negative", TimeSpan(0, 0, -5), false, true, ""},
    {"day and minutes", TimeSpan(1, 0, 5, 0), false, true, "1|d 5|m"},
    {"day and minutes, zeros", TimeSpan(1, 0, 5, 0), true, true, "1|d 0|h 5|m 0|s"},
    {"two days three hours", TimeSpan(2, 3, 0, 0), false, false, "2|d 3|h"},
    {"two days three hours, zeros", TimeSpan(2, 3, 0, 0), true, false, "2|d 3|h 0|m"},
    {"seconds only", TimeSpan(0, 0, 42), false, true, "42|s"},
    {"seconds hidden", TimeSpan(0, 0, 42), false, false, ""},
    {"leading zeros never", TimeSpan(0, 0, 3, 7), true, true, "3|m 7|s"},
};

std::string WithSeparator(std::string text) {
    for (size_t at = text.find('|'); at != std::string::npos; at = text.find('|', at))
        text.replace(at, 1, TimeExtensions::ZeroWidthSpace);
    return text;
}

}  // namespace

TEST(TimeExtensions, ToLocalizedWritesTheNonZeroPartsWithLocalizedWords) {
    LocalizationFixture f;
    f.StartGeneral(bw::test::UnitWords);
    for (const DurationCase& c : DurationCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TimeExtensions::ToLocalized(c.time, c.trailingZeroes, c.showSecond),
                  WithSeparator(c.expected));
    }
    EXPECT_EQ(TimeExtensions::ToLocalized(TimeSpan(0, 1, 2, 3), false, true, "", ":"), "1h:2m:3s");
}

TEST(TimeExtensions, ToLocalizedFollowsTheLanguage) {
    LocalizationFixture f;
    f.StartGeneral(bw::test::UnitWords, SystemLanguage::Russian);
    EXPECT_EQ(TimeExtensions::ToLocalized(TimeSpan(1, 2, 0, 0), false, true, " "), "1 д 2 ч");
    Localizator::SetLanguage(SystemLanguage::English);
    EXPECT_EQ(TimeExtensions::ToLocalized(TimeSpan(1, 2, 0, 0), false, true, " "), "1 d 2 h");
}

TEST(TimeExtensions, ToLocalizedShortWritesTheLargestWholeUnit) {
    LocalizationFixture f;
    f.StartGeneral(bw::test::UnitWords);
    const struct {
        TimeSpan time;
        const char* expected;
    } cases[] = {
        {TimeSpan::FromMilliseconds(59900), "59 s"},
        {TimeSpan(0, 1, 0), "1 m"},
        {TimeSpan(0, 59, 59), "59 m"},
        {TimeSpan(1, 0, 0), "1 h"},
        {TimeSpan(23, 59, 0), "23 h"},
        {TimeSpan(3, 5, 0, 0), "3 d"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(TimeExtensions::ToLocalizedShort(c.time, " "), c.expected);
    }
}
