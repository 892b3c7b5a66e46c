/*
 * Checks the two ways of settling a tie, to the even neighbour and away from zero, with and
 * without a number of decimals.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/text/Rounding.h"

using namespace bw::engine;

TEST(Rounding, HalvesGoToTheEvenNeighbour) {
    struct Case {
        double value;
        int decimals;
        double expected;
    };
    // 0.125 and 0.375 are exact in binary and so are real ties. 1.005 is stored slightly below its
    // written value and rounds down. Doubles near 1e17 are 16 apart, so adding 0.5 changes nothing
    // there.
    const std::vector<Case> cases = {
        {2.5, 0, 2},       {3.5, 0, 4},
        {-2.5, 0, -2},     {0.5, 0, 0},
        {1.5, 0, 2},       {2.4, 0, 2},
        {2.6, 0, 3},       {-3.5, 0, -4},
        {3600.0, 0, 3600}, {0.125, 2, 0.12},
        {0.375, 2, 0.38},  {1.005, 2, 1.0},
        {0.555, 2, 0.56},  {1e17 + 0.5, 2, 1e17 + 0.5},
    };
    for (const auto& c : cases) {
        const double result =
            c.decimals == 0 ? Rounding::HalfToEven(c.value) : Rounding::HalfToEven(c.value, c.decimals);
        EXPECT_DOUBLE_EQ(result, c.expected) << c.value << " to " << c.decimals << " decimals";
    }
}

TEST(Rounding, AwayFromZeroForComparison) {
    EXPECT_EQ(Rounding::HalfAwayFromZero(2.5), 3);
    EXPECT_EQ(Rounding::HalfAwayFromZero(-2.5), -3);
    EXPECT_DOUBLE_EQ(Rounding::HalfAwayFromZero(0.125, 2), 0.13);
    // A timer interval of 1/29.5 s: 29.5 checks a second become 30 with halves to even, not 29.
    EXPECT_EQ(Rounding::HalfToEven(29.5), 30);
    EXPECT_EQ(Rounding::HalfToEven(28.5), 28);
}
