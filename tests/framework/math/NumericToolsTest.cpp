/*
 * Checks a group of small numeric helpers: DoubleRange, the Ease functions, IndicesPool and
 * TemporalValue. The range and ease tests mostly compare single results with expected values. The
 * pool and temporary-value tests follow a sequence in which each result depends on the calls
 * before it, so their lines cannot be reordered.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/Random.h"
#include "engine/log/ScopedCapture.h"
#include "engine/reflect/JsonReader.h"
#include "engine/reflect/TypeRegistry.h"
#include "foundation/IRange.h"
#include "foundation/ReactiveValue.h"
#include "framework/extensions/TemporalValue.h"
#include "framework/math/DoubleRange.h"
#include "framework/math/Ease.h"
#include "framework/random/IndicesPool.h"

using namespace bw;

// Stops the build if DoubleRange no longer meets the IRange concept for double.
static_assert(IRange<DoubleRange, double>);

TEST(DoubleRange, SettersKeepTheBoundsOrdered) {
    const DoubleRange reversed(5, 1);
    EXPECT_EQ(reversed, DoubleRange(1, 5));

    DoubleRange raised(1, 5);
    // A new minimum above the maximum trades places with it: setting 7 on the range 1 to 5 gives 5
    // to 7, and the old minimum 1 is lost.
    raised.SetMin(7);
    EXPECT_EQ(raised.Min(), 5);
    EXPECT_EQ(raised.Max(), 7);

    DoubleRange lowered(1, 5);
    // The same rule from the other side: -2 becomes the minimum, the old minimum 1 becomes the
    // maximum, and 5 is lost.
    lowered.SetMax(-2);
    EXPECT_EQ(lowered.Min(), -2);
    EXPECT_EQ(lowered.Max(), 1);

    // Writing the fields directly bypasses the setters' ordering, so the bounds stay reversed
    // until Validate exchanges them.
    DoubleRange authored;
    authored.min = 9;
    authored.max = 3;
    authored.Validate();
    EXPECT_EQ(authored, DoubleRange(3, 9));
}

// Read from a document (the content), a range is taken as it is written, or refused whole with a warning
// naming the document and the member when its bounds are reversed: turned round or clamped, it would bound
// every value by a number nobody meant (a saved balance cut to the minimum).
TEST(DoubleRange, ReadBoundsInReverseAreRefusedAndTheRangeStays) {
    struct Case {
        const char* json;
        DoubleRange expected;
        bool refused;
    };
    const double infinity = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {R"({"min": 1, "max": 5})", DoubleRange(1, 5), false},
        {R"({"min": 500, "max": 100})", DoubleRange(-infinity, infinity), true},
        {R"({"min": 5})", DoubleRange(5, infinity), false},
        {R"({"max": -3})", DoubleRange(-infinity, -3), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        engine::ScopedCapture log;
        // Starts without limits, so a bound the document does not mention stays infinite: {"min":
        // 5} gives 5 to infinity. Reversed bounds leave both ends as they were.
        DoubleRange range(-infinity, infinity);
        const auto document = nlohmann::json::parse(c.json);
        engine::JsonReader reader(document, engine::TypeRegistry::Shared());
        // Must be set before Fields runs, because the warning quotes this name.
        reader.SetSource("Game/Data/Params/ParamsInfo.json");
        range.Fields(reader);
        EXPECT_EQ(range, c.expected);
        // Comparing with the flag checks both directions: the warning must appear for the reversed
        // bounds and be absent for the other documents.
        EXPECT_EQ(log->Contains(engine::LogLevel::Warning,
                                "'Game/Data/Params/ParamsInfo.json': the member min cannot hold 500"),
                  c.refused);
    }
}

TEST(DoubleRange, ValuesTable) {
    const DoubleRange range(1, 5);
    // Lerp holds its factor between 0 and 1, so 1.5 gives the maximum. LerpUnclamped goes past the
    // end: 1 + 4 * 1.5 = 7.
    EXPECT_EQ(range.Lerp(1.5f), 5);
    EXPECT_EQ(range.Lerp(-0.5f), 1);
    EXPECT_EQ(range.Lerp(0.5f), 3);
    EXPECT_EQ(range.LerpUnclamped(1.5f), 7);
    EXPECT_TRUE(range.Contains(5));
    EXPECT_FALSE(range.Contains(5.0000001));
    EXPECT_EQ(range.Clamp(0), 1);
    EXPECT_EQ(range.Clamp(9), 5);
    EXPECT_EQ(range.Clamp(2.5), 2.5);
    EXPECT_EQ(range.Magnitude(), 4);
    EXPECT_EQ(range.Union(DoubleRange(-3, 2)), DoubleRange(-3, 5));

    // A fixed seed makes the 500 draws the same on each run.
    engine::Random::Seed(5);
    for (int i = 0; i < 500; ++i) EXPECT_TRUE(range.Contains(range.GetRandom()));
}

TEST(Ease, FunctionsTable) {
    struct Case {
        const char* name;
        double value;
        double expected;
    };
    // Above its limit, SmoothLimitFast adds the logarithm of one plus the excess, whatever the
    // size of the limit: 12 over 10 gives 10 + ln 3, and 1001 over 1000 gives 1000 + ln 2.
    // SmoothLimitSlow grows with the limit instead: 20 over 10 gives 10 * (1 + ln 2).
    const Case cases[] = {
        {"EaseInOut from below", Ease::EaseInOut(0.4999999f), 0.5},
        {"EaseInOut at the join", Ease::EaseInOut(0.5f), 0.5},
        {"EaseIn", Ease::EaseIn(0.5f), 0.25},
        {"EaseOut", Ease::EaseOut(0.5f), 0.75},
        {"BackOut at 0", Ease::BackOut(0.0f, 1.7f), 0.0},
        {"BackOut at 1", Ease::BackOut(1.0f, 1.7f), 1.0},
        {"BackOut force 0 is EaseOut", Ease::BackOut(0.3f, 0.0f), Ease::EaseOut(0.3f)},
        {"ElasticOut settles at 1", Ease::ElasticOut(50.0f, 0.3f, 1.0f), 1.0},
        {"SaturateAtInfinity at 0", Ease::SaturateAtInfinity(0.0f, 10.0f, 0.8f), 0.0},
        {"SaturateAtInfinity at farT", Ease::SaturateAtInfinity(10.0f, 10.0f, 0.8f), 0.8},
        {"SmoothLimitFast below", Ease::SmoothLimitFast(4, 10), 4},
        {"SmoothLimitFast at the limit", Ease::SmoothLimitFast(10, 10), 10},
        {"SmoothLimitFast above", Ease::SmoothLimitFast(12, 10), 10 + std::log(3.0)},
        {"SmoothLimitFast with a large limit", Ease::SmoothLimitFast(1001, 1000), 1000 + std::log(2.0)},
        {"SmoothLimitSlow above", Ease::SmoothLimitSlow(20, 10), 10 * (1 + std::log(2.0))},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.value, c.expected, 1e-5) << c.name;
    // BackOut overshoots its end value before it settles there, so callers must accept results
    // above 1.
    EXPECT_GT(Ease::BackOut(0.8f, 1.7f), 1.0f);
}

TEST(IndicesPool, HandsOutTheLowestFreeIndex) {
    IndicesPool pool;
    EXPECT_EQ(pool.Retain(), 0);
    EXPECT_EQ(pool.Retain(), 1);
    EXPECT_EQ(pool.Retain(), 2);
    pool.Release(1);
    // The released 1 is lower than the first unused index, 3, so it is handed out first.
    EXPECT_EQ(pool.Retain(), 1);
    EXPECT_EQ(pool.Retain(), 3);
    // Takes a chosen index instead of the lowest one, which leaves 3 as the highest index handed
    // out in order.
    EXPECT_TRUE(pool.TryRetain(4));
    // 3 is still taken, so it is never handed out twice: the next two are 5 and 6.
    EXPECT_EQ(pool.Retain(), 5);
    EXPECT_EQ(pool.Retain(), 6);
}

TEST(IndicesPool, RetainSkipsIndicesTakenBackAtStart) {
    IndicesPool pool;
    pool.Retain();  // 0
    pool.Retain();  // 1
    pool.Retain();  // 2
    pool.Release(1);
    EXPECT_TRUE(pool.TryRetain(4));
    // An index that is already held is refused, whether TryRetain or Retain took it.
    EXPECT_FALSE(pool.TryRetain(4));
    EXPECT_FALSE(pool.TryRetain(2));
    // The released 1 comes first, then 3, the gap below the reserved 4, and then 5 above it. A
    // braced list evaluates its calls from left to right, so the order of the results is fixed.
    std::vector<int> next{pool.Retain(), pool.Retain(), pool.Retain()};
    EXPECT_EQ(next, (std::vector<int>{1, 3, 5}));

    pool.Release(3);
    pool.Release(3);  // a free index: no change
    pool.Release(0);
    EXPECT_EQ(pool.Retain(), 0);
    EXPECT_EQ(pool.Retain(), 3);
    // If the second release of 3 had been recorded as well, this call would return 3 again.
    EXPECT_EQ(pool.Retain(), 6);
}

TEST(TemporalValue, WritesTheTemporaryValueAndRestoresOnEveryDispose) {
    float speed = 1.0f;
    std::vector<float> writes;
    // Notes each write as well as applying it, so a repeated restore shows up even when the value
    // does not change.
    const auto setter = [&](const float& v) {
        speed = v;
        writes.push_back(v);
    };
    {
        TemporalValue<float> slow(speed, setter, 0.5f);
        EXPECT_EQ(speed, 0.5f);
        slow.Dispose();
        EXPECT_EQ(speed, 1.0f);
        // Changed behind the helper's back: the next Dispose brings back 1, the value found at
        // construction, not this one.
        speed = 3.0f;
        slow.Dispose();
        EXPECT_EQ(speed, 1.0f);
    }
    // One write for the temporary value and one for each Dispose. The end of the scope adds none
    // after an explicit Dispose, although it does restore in the block below, where Dispose is not
    // called.
    EXPECT_EQ(writes, (std::vector<float>{0.5f, 1.0f, 1.0f}));

    {
        TemporalValue<float> scoped(speed, setter, 0.25f);
        EXPECT_EQ(speed, 0.25f);
    }
    EXPECT_EQ(speed, 1.0f) << "the end of the scope restores without an explicit Dispose";
}

TEST(TemporalValue, OverAReactiveValueRaisesOnBothWrites) {
    auto reactive = std::make_shared<ReactiveValue<float>>(1.0f);
    std::vector<float> changes;
    auto subscription = reactive->OnChanged().Subscribe([&](const float& v) { changes.push_back(v); });
    {
        TemporalValue<float> temporary(reactive, 0.5f);
        EXPECT_EQ(reactive->Value(), 0.5f);
    }
    EXPECT_EQ(reactive->Value(), 1.0f);
    // The starting value is not reported on subscribing; the two changes are the temporary value
    // and its restoration at the end of the block.
    EXPECT_EQ(changes, (std::vector<float>{0.5f, 1.0f}));
}
