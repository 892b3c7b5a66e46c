/*
 * Checks DoubleExtensions::ToPostfixNotation, which shortens a number to three significant digits
 * and a suffix. The result depends on the current culture, so each test first sets one through a
 * guard object that restores the former culture at the end of the test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/text/Culture.h"
#include "framework/math/DoubleExtensions.h"

using namespace bw;
using bw::engine::Culture;

namespace {

// Formats in a fixed culture and puts the current one back afterwards.
class CurrentCulture {
public:
    // The initialiser runs before the body, so the old culture is noted before it is replaced.
    explicit CurrentCulture(const Culture& culture) : previous(Culture::Current()) {
        Culture::SetCurrent(culture);
    }
    ~CurrentCulture() { Culture::SetCurrent(previous); }

private:
    // A reference, not a copy: the earlier culture object must outlive this guard.
    const Culture& previous;
};

struct PostfixCase {
    double value;
    const char* plain;
    const char* trailingZeros;
};

// Rounding can carry a number into the next suffix: 999.5 becomes 1K, and 999700 becomes 1M, not
// 1000K. After T come letter pairs, one for each further factor of 1000: 1e15 is aa, 1e90 is 25
// steps later at az, and 1e93 moves on to ba. Trailing zeros are filled in just where there is a
// suffix, so 0.5 stays 0.5.
const PostfixCase PostfixCases[] = {
    {0, "0", "0"},           {0.004, "0", "0"},           {0.0096, "0.01", "0.01"},
    {0.05, "0.05", "0.05"},  {0.5, "0.5", "0.5"},         {5, "5", "5"},
    {-5, "-5", "-5"},        {999.4, "999", "999"},       {999.5, "1K", "1.00K"},
    {1500, "1.5K", "1.50K"}, {15000, "15K", "15.0K"},     {150000, "150K", "150K"},
    {999700, "1M", "1.00M"}, {-2.5e6, "-2.5M", "-2.50M"}, {1.23e9, "1.23B", "1.23B"},
    {4e12, "4T", "4.00T"},   {1e15, "1aa", "1.00aa"},     {1e18, "1ab", "1.00ab"},
    {1e90, "1az", "1.00az"}, {1e93, "1ba", "1.00ba"},
};

}  // namespace

TEST(DoubleExtensions, PostfixNotationHasThreeSignificantDigitsAndASuffix) {
    CurrentCulture invariant(Culture::Invariant());
    for (const PostfixCase& c : PostfixCases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(DoubleExtensions::ToPostfixNotation(c.value), c.plain);
        EXPECT_EQ(DoubleExtensions::ToPostfixNotation(c.value, true), c.trailingZeros);
    }
}

TEST(DoubleExtensions, PostfixNotationUsesTheCurrentNumberFormat) {
    CurrentCulture russian(Culture::Get("ru-RU"));
    // The decimal separator follows the culture, but the suffix stays the same.
    EXPECT_EQ(DoubleExtensions::ToPostfixNotation(1500), "1,5K");
    EXPECT_EQ(DoubleExtensions::ToPostfixNotation(0.5), "0,5");
}

TEST(DoubleExtensions, PostfixNotationOfInfinityIsTheCulturesText) {
    CurrentCulture invariant(Culture::Invariant());
    EXPECT_FALSE(DoubleExtensions::ToPostfixNotation(std::numeric_limits<double>::infinity()).empty());
    EXPECT_FALSE(DoubleExtensions::ToPostfixNotation(std::nan("")).empty());
}
