/*
 * Checks the arithmetic behind an event's odds: the random draw, the rounding and clamping of a
 * summed probability, and the factors that shortages add to it. The draws are statistical but
 * seeded, so each run sees the same ones.
 */
#include "logic/location_events/EventProbability.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Random.h"
#include "engine/log/ScopedCapture.h"

namespace bw {
namespace {

TEST(EventProbability, TheDrawIsTrueWithProbabilityPAndNeverOrAlwaysAtTheEnds) {
    engine::Random::Seed(11);
    engine::ScopedCapture log;
    EventProbability draw;
    int yes = 0;
    for (int i = 0; i < 500; ++i) {
        EXPECT_FALSE(draw.IsProbable(0));
        EXPECT_TRUE(draw.IsProbable(1));
        if (draw.IsProbable(0.25f)) ++yes;
    }
    // 500 draws at 0.25 average 125 with a standard deviation near 9.7, so 40 allows about four
    // deviations.
    EXPECT_NEAR(yes, 125, 40);
}

TEST(EventProbability, TheProbabilityOfACandidateIsRoundedToTwoDecimalsHalfToEvenAndClampedByItsCaller) {
    struct Case {
        float base;
        float factor;
        float rounded;
        float clamped;
    };
    // 0.125 and 0.375 are exact in binary, so they are true ties and go to the even digit.
    for (const Case& c :
         {Case{0.1f, 0.05f, 0.15f, 0.15f}, Case{0.125f, 0, 0.12f, 0.12f}, Case{0.375f, 0, 0.38f, 0.38f},
          Case{0.3f, 0.9f, 1.2f, 1}, Case{0.1f, -0.25f, -0.15f, 0}, Case{0.004f, 0, 0, 0}}) {
        const float p = EventProbability::CalculateProbability(c.base, c.factor);
        EXPECT_FLOAT_EQ(p, c.rounded) << c.base << " + " << c.factor;
        EXPECT_FLOAT_EQ(EventProbability::Clamp(p), c.clamped) << c.base << " + " << c.factor;
    }
    EXPECT_EQ(EventProbability::Clamp(std::numeric_limits<float>::quiet_NaN()), 0)
        << "no number never strikes";
    // Both give 1 - 2/5 = 0.6, since the staff version halves its maximum of 10 first.
    EXPECT_FLOAT_EQ(EventProbability::CalculateFactor(2, 5, 1), 0.6f);
    EXPECT_FLOAT_EQ(EventProbability::CalculateStaffFactor(2, 10, 1), 0.6f);
}

}  // namespace
}  // namespace bw
