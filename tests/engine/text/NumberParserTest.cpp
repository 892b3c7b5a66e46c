/*
 * Feeds text to the number parser and compares the optional result, where empty stands for text
 * that was refused. The tables cover the accepted notations for doubles and 32-bit integers, and
 * the tests around them cover narrower styles, another culture and the limits of each type.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "engine/text/NumberParser.h"

using namespace bw::engine;

TEST(NumberParser, DoublesWithEveryNumberStyle) {
    struct Case {
        const char* text;
        std::optional<double> expected;
    };
    // Group separators are skipped without checking the size of the groups, so "1,5" is 15 and not
    // 1.5, yet one before the first digit is refused. Parentheses mean a negative number and must
    // come in pairs. "1e400" is beyond a double and gives an empty result, not infinity.
    const std::vector<Case> cases = {
        {"12", 12},
        {"86400", 86400},
        {"8.64e4", 86400},
        {"1e3", 1000},
        {"1E-2", 0.01},
        {"(5)", -5},
        {"1,000", 1000},
        {"1,5", 15},
        {"-2.5", -2.5},
        {"2.5-", -2.5},
        {" +7 ", 7},
        {"\t3\n", 3},
        {"\u00A45", 5},
        {".5", 0.5},
        {"5.", 5},
        {"0.000", 0},
        {"1.7976931348623157e308", 1.7976931348623157e308},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"1e", std::nullopt},
        {"--5", std::nullopt},
        {"(5", std::nullopt},
        {"5)", std::nullopt},
        {",5", std::nullopt},
        {"1.2.3", std::nullopt},
        {"1e400", std::nullopt},
        {"%", std::nullopt},
        {"1 2", std::nullopt},
        {"+-1", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto value = NumberParser::ParseDouble(c.text);
        EXPECT_EQ(value, c.expected) << "text: \"" << c.text << "\"";
    }
}

TEST(NumberParser, SpecialValuesAndStyleLimits) {
    // NaN is unequal to itself, so EXPECT_EQ could not check it.
    EXPECT_TRUE(std::isnan(NumberParser::ParseDouble("NaN").value()));
    EXPECT_EQ(NumberParser::ParseDouble("-Infinity"), -INFINITY);
    EXPECT_FALSE(NumberParser::ParseDouble("1,000", NumberStyles::Float));
    EXPECT_FALSE(NumberParser::ParseDouble("(5)", NumberStyles::Number));
    EXPECT_FALSE(NumberParser::ParseDouble("1e3", NumberStyles::Number));
    // The same comma that groups digits in the invariant culture is the decimal separator here.
    EXPECT_EQ(NumberParser::ParseDouble("1234,5", NumberStyles::Any, Culture::Get("ru-RU")), 1234.5);
    EXPECT_EQ(NumberParser::ParseFloat("3.4e38"), 3.4e38f);
    // The largest float is about 3.4028e38, so 3.4e38 on the line above fits and this does not,
    // though a double could hold it.
    EXPECT_FALSE(NumberParser::ParseFloat("3.5e38"));
}

TEST(NumberParser, IntegersAcceptOnlyZeroFractions) {
    struct Case {
        const char* text;
        std::optional<std::int32_t> expected;
    };
    // The value decides, not the notation: "1e3" is 1000 and "12.0" is 12, but "15e-1" is 1.5 and
    // is refused.
    const std::vector<Case> cases = {
        {"12", 12},
        {"12.0", 12},
        {"12.5", std::nullopt},
        {"1e3", 1000},
        {"15e-1", std::nullopt},
        {"(5)", -5},
        {"1,000", 1000},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"2147483648", std::nullopt},
        {"0.000", 0},
        {"-0", 0},
        {"99999999999999999999999", std::nullopt},
        {"x", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumberParser::ParseInt32(c.text, NumberStyles::Any), c.expected) << c.text;
    // The negative limit is one larger in magnitude than the positive one, so the digits on the
    // next line are valid with a minus and overflow without it.
    EXPECT_EQ(NumberParser::ParseInt64("-9223372036854775808"), INT64_MIN);
    EXPECT_FALSE(NumberParser::ParseInt64("9223372036854775808"));
    EXPECT_FALSE(NumberParser::ParseInt32("12.0"));  // the integer style has no decimal point
}
