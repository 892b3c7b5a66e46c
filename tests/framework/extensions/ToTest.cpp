#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "framework/extensions/Is.h"
#include "framework/extensions/To.h"
#include "framework/remote/FetchBehaviour.h"

using namespace bw;

namespace {

struct NumberCase {
    const char* text;
    std::optional<double> asDouble;
    std::optional<std::int32_t> asInt;
};

// One rule for every number parser: "." is the decimal point, "," a group separator ignored wherever
// it stands, a trailing "%" divides by 100.
const NumberCase NumberCases[] = {
    {"12%", 0.12, 0},
    {"250%", 2.5, 2},
    {"50%", 0.5, 0},
    {"-250%", -2.5, -2},
    {"%", std::nullopt, std::nullopt},
    {"1e3", 1000, 1000},
    {"(5)", -5, -5},
    {"5-", -5, -5},
    {"1,000", 1000, 1000},
    {"1,5", 15, 15},
    {"12.0", 12, 12},
    {"12.5", 12.5, std::nullopt},
    {" +7 ", 7, 7},
    {"\u00A4"
     "3",
     3, 3},
    {"-1", -1, -1},
    {"", std::nullopt, std::nullopt},
    {"abc", std::nullopt, std::nullopt},
    {"1.5.2", std::nullopt, std::nullopt},
    {"3000000000", 3e9, std::nullopt},
    {"12 %", 0.12, 0},
};

}  // namespace

TEST(To, ParsesNumbersByOneRule) {
    for (const NumberCase& c : NumberCases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(To::Double(c.text), c.asDouble);
        EXPECT_EQ(To::Int(c.text), c.asInt);
        const auto asFloat = To::Float(c.text);
        ASSERT_EQ(asFloat.has_value(), c.asDouble.has_value());
        if (asFloat) {
            EXPECT_FLOAT_EQ(*asFloat, static_cast<float>(*c.asDouble));
        }

        double d = 99;
        std::int32_t i = 99;
        EXPECT_EQ(Is::Double(c.text, d), c.asDouble.has_value());
        EXPECT_EQ(Is::Int(c.text, i), c.asInt.has_value());
        EXPECT_EQ(i, c.asInt.value_or(99)) << "a failure leaves the value as it was";
    }
}

TEST(To, FailureIsNotMinusOne) {
    EXPECT_EQ(To::Int("-1"), -1);
    EXPECT_FALSE(To::Int("n/a").has_value());
}

TEST(To, BoolAcceptsOnlyTheWords) {
    EXPECT_EQ(To::Bool("  TRUE "), true);
    EXPECT_EQ(To::Bool("false"), false);
    EXPECT_EQ(To::Bool("FaLsE\t"), false);
    for (const char* other : {"1", "0", "yes", "", "truee"}) {
        SCOPED_TRACE(other);
        EXPECT_FALSE(To::Bool(other).has_value());
    }
}

TEST(Is, EnumByNameIgnoringCaseOrByNumber) {
    FetchBehaviour value = FetchBehaviour::Manual;
    EXPECT_TRUE(Is::Enum("onInit", value));
    EXPECT_EQ(value, FetchBehaviour::OnInit);
    EXPECT_TRUE(Is::Enum(" WHENENABLED ", value));
    EXPECT_EQ(value, FetchBehaviour::WhenEnabled);
    EXPECT_TRUE(Is::Enum("3", value));
    EXPECT_EQ(value, FetchBehaviour::WhenEnabledIfDevelopmentBuild);

    EXPECT_FALSE(Is::Enum("Sometimes", value));
    EXPECT_EQ(value, FetchBehaviour::Manual);
    EXPECT_FALSE(Is::Enum("5", value)) << "a number that is no value of the enumeration";
    EXPECT_FALSE(Is::Enum("", value));
}
