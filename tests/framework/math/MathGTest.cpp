/*
 * Checks MathG, a set of arithmetic and comparison operations for a few element types. MathG<T>
 * names the type, while MathG<> takes it from the arguments. The tests concentrate on results that
 * differ from the built-in operators: equality within a relative limit, integers that wrap,
 * booleans treated as logic, and the handling of NaN.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>
#include <string>
#include <vector>

#include "framework/math/MathG.h"

using namespace bw;

namespace {

// The nearest floats on either side of one: 1 - 2^-24 here and 1 + 2^-23 below. The gap above one
// is twice the gap under it.
constexpr float floatBelowOne = 0.99999994f;
constexpr float floatAboveOne = 1.0000001f;
const float floatNaN = std::numeric_limits<float>::quiet_NaN();
const double doubleNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();

struct FloatEqCase {
    const char* name;
    float x;
    float y;
    bool equal;
};

struct DoubleEqCase {
    const char* name;
    double x;
    double y;
    bool equal;
};

}  // namespace

TEST(MathG, FloatRelativeEqualityWithinTwoToMinus23) {
    // Eq is not symmetric: the float just below one equals one, but not with the arguments
    // exchanged. Near zero the limit works as an absolute one; 2^-23 is about 1.19e-7, so 1e-8
    // counts as zero and 2e-7 does not. Equal infinities compare as different, unlike with ==.
    const FloatEqCase cases[] = {
        {"zero and zero", 0.0f, 0.0f, true},
        {"tiny and zero", 1e-8f, 0.0f, true},
        {"small and zero", 2e-7f, 0.0f, false},
        {"five and near zero", 5.0f, 1e-8f, false},
        {"zero and one", 0.0f, 1.0f, false},
        {"float below one and one", floatBelowOne, 1.0f, true},
        {"one and float below one", 1.0f, floatBelowOne, false},
        {"float above one and one", floatAboveOne, 1.0f, false},
        {"opposite signs", -1.0f, 1.0f, false},
        {"equal infinities", std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity(),
         false},
        {"NaN and NaN", floatNaN, floatNaN, false},
    };
    for (const auto& c : cases) EXPECT_EQ(MathG<float>::Eq(c.x, c.y), c.equal) << c.name;
}

TEST(MathG, DoubleRelativeEqualityWithinTwoToMinus51) {
    // Next to one the limit itself is excluded: a difference of 2^-52 still counts as equal, but
    // 2^-51 does not.
    const DoubleEqCase cases[] = {
        {"one and one plus 2^-52", 1.0, 1.0 + std::ldexp(1.0, -52), true},
        {"one and one plus 2^-51", 1.0, 1.0 + std::ldexp(1.0, -51), false},
        {"zero and zero", 0.0, 0.0, true},
        {"equal infinities", infinity, infinity, false},
        {"NaN and NaN", doubleNaN, doubleNaN, false},
        {"opposite signs", -1.0, 1.0, false},
        {"tiny and zero", 1e-16, 0.0, true},
    };
    for (const auto& c : cases) EXPECT_EQ(MathG<double>::Eq(c.x, c.y), c.equal) << c.name;
}

TEST(MathG, LessOrEqualInheritsRelativeEquality) {
    // In double arithmetic 1 + 2^-53 lies halfway to the next value and rounds to exactly 1. In
    // the line below, 1 + 2^-50 is a different number and lies beyond the equality limit.
    EXPECT_TRUE(MathG<>::LEq(1.0 + std::ldexp(1.0, -53), 1.0));
    EXPECT_FALSE(MathG<>::LEq(1.0 + std::ldexp(1.0, -50), 1.0));
    EXPECT_FALSE(MathG<>::GT(1.0 + std::ldexp(1.0, -53), 1.0));
    EXPECT_TRUE(MathG<>::GT(2.0, 1.0));
    EXPECT_TRUE(MathG<>::GEq(1.0, 1.0));
    EXPECT_FALSE(MathG<>::GEq(doubleNaN, 1.0));
    EXPECT_FALSE(MathG<>::GT(doubleNaN, 1.0));
}

TEST(MathG, BooleanColumnIsLogic) {
    EXPECT_TRUE(MathG<>::LEq(false, true));
    EXPECT_TRUE(MathG<>::LEq(true, true));
    EXPECT_FALSE(MathG<>::LEq(true, false));
    // True acts as one and false as zero, but results stay within the two values: true plus true
    // is true. Dividing false by false gives true instead of failing.
    EXPECT_TRUE(MathG<bool>::Add(true, true));
    EXPECT_FALSE(MathG<bool>::Sub(true, true));
    EXPECT_TRUE(MathG<bool>::Div(false, false));
    EXPECT_FALSE(MathG<bool>::Min(true, false));
    EXPECT_TRUE(MathG<bool>::One);
    EXPECT_FALSE(MathG<bool>::Zero);
}

TEST(MathG, IntegerColumnWrapsAndNeverFailsOnDivision) {
    constexpr int32_t lowest = std::numeric_limits<int32_t>::min();
    constexpr int32_t highest = std::numeric_limits<int32_t>::max();
    // Both a zero divisor and the lowest value divided by -1 are undefined for a plain integer
    // division in C++. Here the first gives 0, and the second gives the lowest value again,
    // because 2^31 does not fit. Other quotients are cut toward zero, so -7 / 2 is -3.
    EXPECT_EQ(MathG<int32_t>::Div(7, 0), 0);
    EXPECT_EQ(MathG<int32_t>::Div(-7, 2), -3);
    EXPECT_EQ(MathG<int32_t>::Div(lowest, -1), lowest);
    // Results wrap modulo 2^32: 2^31 - 1 plus 1 becomes -2^31, and twice 2^31 - 1 is 2^32 - 2,
    // which reads as -2. The built-in signed operators give no such guarantee.
    EXPECT_EQ(MathG<int32_t>::Add(highest, 1), lowest);
    EXPECT_EQ(MathG<int32_t>::Mul(highest, 2), -2);
    EXPECT_EQ(MathG<int32_t>::One, 1);
}

TEST(MathG, MinAndMaxWithNaN) {
    // The float and double versions differ. Float Min returns its second argument when the first
    // is NaN, so NaN gets through from the second place alone; double Min returns NaN from either
    // place.
    EXPECT_EQ(MathG<float>::Min(floatNaN, 1.0f), 1.0f);
    EXPECT_TRUE(std::isnan(MathG<float>::Min(1.0f, floatNaN)));
    EXPECT_TRUE(std::isnan(MathG<double>::Min(doubleNaN, 1.0)));
    EXPECT_TRUE(std::isnan(MathG<double>::Min(1.0, doubleNaN)));
    EXPECT_TRUE(std::isnan(MathG<double>::Max(1.0, doubleNaN)));
    EXPECT_EQ(MathG<double>::Max(1.0, 2.0), 2.0);
}

TEST(MathG, EntriesAndShortcutsAreFunctionObjects) {
    const std::vector<int32_t> amounts{3, 4, 5};
    EXPECT_EQ(std::accumulate(amounts.begin(), amounts.end(), MathG<int32_t>::Zero, MathG<int32_t>::Add), 12);
    // The form without a fixed type is a template, so the type has to be spelled out before its
    // address can be taken.
    EXPECT_EQ(std::accumulate(amounts.begin(), amounts.end(), 0, &MathG<>::Add<int32_t>), 12);

    const std::vector<std::string> list{"a", "b"};
    const auto identity = &MathG<>::Identity<std::vector<std::string>>;
    // Identity returns a reference to its argument, so the addresses match and the list is not
    // copied.
    EXPECT_EQ(&identity(list), &list);
}

TEST(MathG, OnlyTheSupportedElementTypesHaveATable) {
    // These checks run at compile time, so a change in the supported types stops the build instead
    // of failing the test.
    static_assert(MathGElement<float> && MathGElement<double> && MathGElement<int32_t> && MathGElement<bool>);
    static_assert(!MathGElement<int64_t>);
    static_assert(!MathGElement<std::string>);
}
