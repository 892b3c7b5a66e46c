/*
 * Checks the float and integer ranges: how they order their bounds, clamp, interpolate and draw
 * random values. Several tests leave a range with its minimum above its maximum, because the
 * setters allow that and the other methods must still give a defined answer. The random tests use
 * fixed seeds, so their draws repeat from run to run.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <set>

#include "engine/core/Random.h"
#include "foundation/FloatRange.h"
#include "foundation/IRange.h"
#include "foundation/IntRange.h"

using namespace bw;

// These fail the build, not a test run, if a range type stops meeting the concept.
static_assert(IRange<FloatRange, float>);
static_assert(IRange<IntRange, int32_t>);

TEST(FloatRange, ConstructorOrdersBoundsButSettersStoreAsGiven) {
    const FloatRange reversed(5.0f, 1.0f);
    EXPECT_EQ(reversed.Min(), 1.0f);
    EXPECT_EQ(reversed.Max(), 5.0f);

    FloatRange range(1.0f, 5.0f);
    // The bounds are now 7 and 5. Magnitude is the absolute difference, 2, and 6 is not contained
    // because it lies below the minimum.
    range.SetMin(7.0f);
    EXPECT_EQ(range.Min(), 7.0f);
    EXPECT_EQ(range.Max(), 5.0f);
    EXPECT_EQ(range.Magnitude(), 2.0f);
    EXPECT_FALSE(range.Contains(6.0f));
    EXPECT_EQ(range.Clamp(6.0f), 7.0f);  // below min wins over above max
}

TEST(FloatRange, InterpolationTable) {
    const FloatRange range(2.0f, 6.0f);
    struct Case {
        const char* name;
        float value;
        float expected;
    };
    // With bounds 2 and 6 the width is 4: Lerp(0.25) is 2 + 0.25 * 4 = 3, and InverseLerp(5) is (5
    // - 2) / 4 = 0.75. The range only 0.0001 wide counts as having no width, so its midpoint gives
    // 0 instead of about 0.5.
    for (const Case& c :
         {Case{"lerp inside", range.Lerp(0.25f), 3.0f}, Case{"lerp above", range.Lerp(2.0f), 6.0f},
          Case{"lerp below", range.Lerp(-1.0f), 2.0f},
          Case{"lerp unclamped", range.LerpUnclamped(1.5f), 8.0f},
          Case{"inverse inside", range.InverseLerp(5.0f), 0.75f},
          Case{"inverse above", range.InverseLerp(10.0f), 1.0f},
          Case{"inverse unclamped", range.InverseLerpUnclamped(10.0f), 2.0f},
          Case{"inverse on a narrow range", FloatRange(1.0f, 1.0001f).InverseLerp(1.00005f), 0.0f},
          Case{"clamp below", range.Clamp(0.0f), 2.0f}, Case{"clamp above", range.Clamp(9.0f), 6.0f}}) {
        EXPECT_FLOAT_EQ(c.value, c.expected) << c.name;
    }
    // Both ends belong to the range.
    EXPECT_TRUE(range.Contains(2.0f));
    EXPECT_TRUE(range.Contains(6.0f));
}

TEST(FloatRange, RandomStaysInsideBothEnds) {
    engine::Random::Seed(11);
    const FloatRange range(-1.0f, 3.0f);
    for (int i = 0; i < 1000; ++i) EXPECT_TRUE(range.Contains(range.GetRandom()));
}

TEST(IntRange, RandomPickIncludesTheMaximum) {
    engine::Random::Seed(7);
    const IntRange range(3, 5);
    std::set<int32_t> seen;
    // With three possible values, 300 draws make it practically certain that each one turns up.
    for (int i = 0; i < 300; ++i) {
        const int32_t pick = range.GetRandom();
        ASSERT_TRUE(range.Contains(pick)) << pick;
        seen.insert(pick);
    }
    EXPECT_EQ(seen, (std::set<int32_t>{3, 4, 5}));
}

TEST(IntRange, RandomPickAtTheLargestIntegerDoesNotOverflow) {
    engine::Random::Seed(3);
    constexpr int32_t highest = std::numeric_limits<int32_t>::max();
    // An exclusive upper limit of highest + 1 would not fit into int32_t, so the draw has to
    // include the maximum some other way.
    const IntRange top(highest - 1, highest);
    std::set<int32_t> seen;
    for (int i = 0; i < 100; ++i) seen.insert(top.GetRandom());
    EXPECT_EQ(seen, (std::set<int32_t>{highest - 1, highest}));
    EXPECT_EQ(IntRange(4, 4).GetRandom(), 4);
}

TEST(IntRange, MagnitudeClampAndReversedStoredBounds) {
    EXPECT_EQ(IntRange(9, 2).Min(), 2);
    EXPECT_EQ(IntRange(2, 9).Magnitude(), 7);
    EXPECT_EQ(IntRange(-5, 5).Clamp(8), 5);
    // The true difference, 2^32 - 1, wraps to -1 in 32 bits, and its absolute value is 1.
    EXPECT_EQ(IntRange(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()).Magnitude(),
              1)
        << "max - min wraps to -1";

    IntRange stored(0, 10);
    // The bounds are now 0 and -3, so no number is contained, and a random pick falls back to the
    // minimum.
    stored.SetMax(-3);
    EXPECT_EQ(stored.Min(), 0);
    EXPECT_EQ(stored.Max(), -3);
    EXPECT_FALSE(stored.Contains(0));
    EXPECT_EQ(stored.GetRandom(), 0);
}
