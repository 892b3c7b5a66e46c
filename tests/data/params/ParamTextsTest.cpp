/*
 * Pins the exact strings that param values, labels and effects turn into, and the numbers that
 * table text turns into. The format rows drive one parameterized test on records made in place,
 * without a fixture. The effect tests run over the fixture's content instead, because an effect
 * needs a real param id and the list text needs the icons of the records. The last test joins both
 * halves: effects and their table go through the list formatter into one rich-text string.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "data/params/ParamEffect.h"
#include "data/params/ParamEffects.h"
#include "data/params/ParamEffectsExtensions.h"
#include "data/params/ParamInfo.h"
#include "data/params/ParamsFixture.h"

namespace bw {
namespace {

// One row of the format table below. The name becomes the suffix of the test name, so it has to be
// unique and keep to letters, digits and underscores, or GoogleTest refuses it.
struct FormatCase {
    const char* name;
    ParamFormat format;
    int precision;
    double value;
    // Asks FormatValue for a second unit. It changes compact hours and days (5400 gives "1hours"
    // or "1hours 30minutes"), while compact minutes stay at one unit even when it is set (150
    // gives "2minutes").
    bool extended;
    const char* text;
};

// Without a localization session the unit words are their keys.
const FormatCase formatCases[] = {
    {"PrecisionRoundsHalfToEven", ParamFormat::Precision, 0, 2.5, false, "2"},
    {"PrecisionRoundsHalfToEvenUp", ParamFormat::Precision, 0, 3.5, false, "4"},
    {"PrecisionKeepsDecimals", ParamFormat::Precision, 1, 12345.678, false, "12345.7"},
    {"PrecisionHasNoSeparator", ParamFormat::Precision, 0, 1234567, false, "1234567"},
    {"Postfix", ParamFormat::PostfixNotation, 0, 1500, false, "1.5K"},
    {"PostfixWithoutTrailingZeros", ParamFormat::PostfixNotation, 0, 15000, false, "15K"},
    {"ColonHours", ParamFormat::DurationColon, 0, 3661, false, "1:01:01"},
    {"ColonDays", ParamFormat::DurationColon, 0, 90061, false, "1:1:01:01"},
    {"CompactHours", ParamFormat::DurationCompact, 0, 5400, false, "1hours"},
    {"CompactHoursExtended", ParamFormat::DurationCompact, 0, 5400, true, "1hours 30minutes"},
    {"CompactWholeHoursExtended", ParamFormat::DurationCompact, 0, 7200, true, "2hours"},
    {"CompactMinutes", ParamFormat::DurationCompact, 0, 90, false, "1minutes"},
    {"CompactMinutesStayOneUnit", ParamFormat::DurationCompact, 0, 150, true, "2minutes"},
    {"CompactDaysExtended", ParamFormat::DurationCompact, 0, 90000, true, "1days 1hours"},
    {"CompactDays", ParamFormat::DurationCompact, 0, 90000, false, "1days"},
    {"CompactSecondsTruncate", ParamFormat::DurationCompact, 0, 45.9, false, "45seconds"},
    {"ExtendedHours", ParamFormat::DurationCompactExtended, 0, 5400, false, "1hours 30minutes"},
    {"ExtendedMinutes", ParamFormat::DurationCompactExtended, 0, 90, false, "1minutes 30seconds"},
    {"ExtendedWholeHour", ParamFormat::DurationCompactExtended, 0, 3600, false, "1hours"},
    {"ExtendedSecondsStayOneUnit", ParamFormat::DurationCompactExtended, 0, 30.5, false, "30seconds"},
    // The threshold is tested on the value before rounding.
    {"GroupedJustBelowThreshold", ParamFormat::GroupedPrecision, 0, 9999.6, false, "10000"},
    {"GroupedThousands", ParamFormat::GroupedPrecision, 0, 1234567.4, false, "1 234 567"},
    {"GroupedRoundsHalfToEven", ParamFormat::GroupedPrecision, 0, 12345.5, false, "12 346"},
    {"GroupedNegative", ParamFormat::GroupedPrecision, 0, -20000, false, "-20 000"},
    {"GroupedDecimalsBelowThreshold", ParamFormat::GroupedPrecision, 1, 9999.94, false, "9999.9"},
    {"GroupedNoDecimalsAbove", ParamFormat::GroupedPrecision, 1, 12345.25, false, "12 345"},
    {"Percent", ParamFormat::Percent, 0, 0.15, false, "15%"},
    {"PercentAboveOne", ParamFormat::Percent, 0, 1.5, false, "150%"},
    {"InfiniteDurationIsANumber", ParamFormat::DurationCompact, 0, std::numeric_limits<double>::infinity(),
     false, "Infinity"},
    {"UndefinedDurationIsANumber", ParamFormat::DurationColon, 0, std::nan(""), false, "NaN"},
    {"UnknownFormatIsTheUnroundedValue", static_cast<ParamFormat>(7), 0, 2.75, false, "2.75"},
};

class ParamFormatTest : public testing::TestWithParam<FormatCase> {};

TEST_P(ParamFormatTest, FormatsValue) {
    const FormatCase& c = GetParam();
    // Each row gets its own record, so no format or precision carries over from another case.
    ParamInfo info;
    info.SetFormat(c.format, c.precision);
    EXPECT_EQ(info.FormatValue(c.value, c.extended), c.text);
}

INSTANTIATE_TEST_SUITE_P(Formats, ParamFormatTest, testing::ValuesIn(formatCases),
                         [](const testing::TestParamInfo<FormatCase>& info) { return info.param.name; });

TEST(ParamLabelTest, IconsAndLabels) {
    ParamInfo coin;
    coin.SetFormat(ParamFormat::PostfixNotation);
    coin.SetIcon("coin", engine::Color::FromBytes(0xFF, 0xD7, 0x00));
    EXPECT_EQ(coin.GetIcon(), "<sprite color=#FFD700 name=coin>");
    // A number first runs through the record's format (1500 becomes 1.5K), while a text is
    // appended as it is. A color given with the call replaces the icon's own color for that label
    // only.
    EXPECT_EQ(coin.FormatLabel(1500.0), "<sprite color=#FFD700 name=coin> 1.5K");
    EXPECT_EQ(coin.FormatLabel("x", engine::Color::Black()), "<sprite color=#000000 name=coin> x");

    // A record without an icon shows the placeholder, which carries no color tag, so the color
    // argument leaves no trace in the text. The default format writes 3.0 without decimals.
    const ParamInfo plain;
    EXPECT_EQ(plain.GetIcon(engine::Color::Black()), ">_<");
    EXPECT_EQ(plain.FormatLabel("text"), ">_< text");
    EXPECT_EQ(plain.FormatLabel(3.0, engine::Color::Black()), ">_< 3");
}

class ParamEffectTest : public test::ParamsFixture {};

// A table cell and what TryParse must leave in the effect. On a failed parse the last two fields
// hold the reset values, not leftovers.
struct ParseCase {
    const char* param;
    const char* text;
    bool parses;
    bool isMultiplier;
    double value;
};

TEST_F(ParamEffectTest, ParsesTableCells) {
    // A percent sign makes a multiplier and divides by 100, so "-20%" is -0.2. Param names ignore
    // case and spaces around the number are accepted. An unknown word, an empty cell and an
    // unknown param all fail.
    const ParseCase cases[] = {
        {"Stock", "25", true, false, 25},    {"Stock", "15%", true, true, 0.15},
        {"stock", "-20%", true, true, -0.2}, {"Stock", " 7.5 ", true, false, 7.5},
        {"Stock", "many", false, false, 0},  {"Stock", "", false, false, 0},
        {"Nothing", "5", false, false, 0},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(std::string(c.param) + " " + c.text);
        // The effect starts as a multiplier of 9 on another param, so a failed parse passes only
        // if it really clears the id, the flag and the value.
        ParamEffect effect(Id("Level"), true, 9);
        EXPECT_EQ(ParamEffect::TryParse(c.param, c.text, effect), c.parses);
        EXPECT_EQ(effect.ParamId(), c.parses ? Id("Stock") : nullptr);
        EXPECT_EQ(effect.IsMultiplier(), c.isMultiplier);
        EXPECT_DOUBLE_EQ(effect.Value(), c.value);
    }
}

TEST_F(ParamEffectTest, ValueMultiplierTextFormAndRewrite) {
    ParamEffect effect;
    // The last argument scales the parsed number: 150 times -1 is stored as -150, which lets a
    // price be authored as a positive amount.
    ASSERT_TRUE(ParamEffect::TryParse(Id("MoneySoft"), "150", effect, -1));
    EXPECT_EQ(effect.Value(), -150);
    // A null id fails like an unknown name, without reading the number.
    EXPECT_FALSE(ParamEffect::TryParse(nullptr, "150", effect));
    ParamEffect price(Id("MoneySoft"), false, -10);
    // With true the new amount takes the sign of the old value: -10 updated with 25 becomes -25,
    // so a cost stays a cost. With false, 25 is stored as given.
    price.UpdateValue(25, true);
    EXPECT_EQ(price.Value(), -25);
    EXPECT_EQ(price.ToString(), "ParamId::MoneySoft=-25");
    price.UpdateValue(25, false);
    EXPECT_EQ(price.Value(), 25);
}

TEST_F(ParamEffectTest, EffectsFindTheFirstOnAParam) {
    const ParamEffects effects({{Id("Stock"), false, 1}, {Id("Level"), false, 2}, {Id("Stock"), true, 3}});
    const ParamEffect* found = nullptr;
    ASSERT_TRUE(effects.TryGet(Id("Stock"), found));
    EXPECT_EQ(found->Value(), 1);
    // The pointer still holds the Stock effect from the lookup above, so the null below shows that
    // a miss clears it.
    EXPECT_FALSE(effects.TryGet(Id("Recovery"), found));
    EXPECT_EQ(found, nullptr);
}

TEST_F(ParamEffectTest, FormatEffectsListsTheLastEffectFirst) {
    auto table = Table();
    // MoneySoft has an icon, Stock has none, Orphan has no record.
    const ParamEffects effects({{Id("MoneySoft"), false, 5},
                                {Id("Orphan"), false, 1},
                                {Id("Stock"), false, -3},
                                {Id("Stock"), true, 0}});
    // The walk runs from the last effect to the first and skips Orphan. Zero and positive values
    // take the first color and negative ones the second, but only a positive value gets a plus
    // sign. An alpha of 128 is written as 80 in hex, and a color without alpha gets FF. Each
    // entry, the last included, ends with two spaces.
    const std::string text = ParamEffectsExtensions::FormatEffects(
        effects, *table, engine::Color::FromBytes(0, 255, 0), engine::Color::FromBytes(255, 0, 0, 128));
    EXPECT_EQ(text,
              ">_< <color=#00FF00FF>0</color>  "
              ">_< <color=#FF000080>-3</color>  "
              "<sprite color=#FFD700 name=coin> <color=#00FF00FF>+5</color>  ");
}

}  // namespace
}  // namespace bw
