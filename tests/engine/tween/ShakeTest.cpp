/*
 * Plays a Shaker through TweenManager on a hand-driven clock and follows the vector that its
 * getter and setter share. One test samples a whole fading shake in 1 ms frames; the other asks
 * OffsetAt for single points and then kills a running shake.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/loop/FrameLoop.h"
#include "engine/loop/ManualClock.h"
#include "engine/tween/Shake.h"
#include "engine/tween/TweenManager.h"

using namespace bw::engine;

namespace {

struct ShakeClock {
    ManualClock clock;
    FrameLoop loop{clock};
    TweenManager tweens{loop};

    // The clock must move first, so that the frame sees the new time.
    void Frame(double step) {
        clock.Advance(step);
        loop.RunFrame();
    }
};

}  // namespace

// A fading shake swings about its start within a shrinking bound, on the shaken axis only, crosses the
// start once per half swing and ends exactly where it began.
TEST(Shake, SwingsAboutItsStartWithinAFadingBoundAndEndsThere) {
    ShakeClock c;
    glm::vec2 value{10, 5};
    const double duration = 1.0;
    auto shake = std::make_shared<Shaker>([&] { return value; }, [&](const glm::vec2& v) { value = v; },
                                          glm::vec2(4, 0), duration, 5, true);
    c.tweens.Play(shake);
    int crossings = 0;
    float previous = 0;
    float largest = 0;
    for (int i = 0; i < 1000 && shake->IsActive(); ++i) {
        c.Frame(0.001);
        const float offset = value.x - 10;
        const double t = c.clock.Now();
        EXPECT_FLOAT_EQ(value.y, 5);
        // The bound shrinks linearly: at t = 0.5 it is 4 * 0.5 = 2. The frame that ends the shake
        // is left to the exact comparison after the loop.
        if (shake->IsActive()) {
            EXPECT_LE(std::abs(offset), 4 * (1 - t / duration) + 1e-3) << t;
        }
        // The strict tests on the previous offset keep the start at 0 from counting, and an offset
        // landing on 0 counts once. Five swings give nine crossings on the way and a tenth on
        // arriving at the end.
        if ((previous < 0 && offset >= 0) || (previous > 0 && offset <= 0)) ++crossings;
        largest = std::max(largest, std::abs(offset));
        previous = offset;
    }
    EXPECT_FALSE(shake->IsActive());
    EXPECT_EQ(value, glm::vec2(10, 5));
    EXPECT_GT(largest, 3.0f);
    EXPECT_EQ(crossings, 10);
}

TEST(Shake, WithoutFadeKeepsItsStrengthAndKilledMidwayStaysWhereItIs) {
    const Shaker steady(nullptr, nullptr, {2, 0}, 1.0, 1, false);
    EXPECT_NEAR(steady.OffsetAt(0.25f).x, 2.0f, 1e-5f);
    EXPECT_NEAR(steady.OffsetAt(0.75f).x, -2.0f, 1e-5f);
    EXPECT_EQ(steady.OffsetAt(1.0f), glm::vec2(0));
    const Shaker fading(nullptr, nullptr, {2, 0}, 1.0, 1, true);
    // The fade scales the peak of 2 by the time left: 2 * (1 - 0.25) = 1.5.
    EXPECT_NEAR(fading.OffsetAt(0.25f).x, 1.5f, 1e-5f);

    ShakeClock c;
    glm::vec2 value{0, 0};
    auto shake = std::make_shared<Shaker>([&] { return value; }, [&](const glm::vec2& v) { value = v; },
                                          glm::vec2(2, 0), 1.0, 1, false);
    c.tweens.Play(shake);
    c.Frame(0.25);
    shake->Kill(false);
    // Had the shake gone on, this frame would bring it to half time, where a single swing crosses
    // 0. Staying at 2 shows that the kill held.
    c.Frame(0.25);
    EXPECT_NEAR(value.x, 2.0f, 1e-4f);
}
