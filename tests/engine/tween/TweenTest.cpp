/*
 * Runs tweens and sequences on a simulated clock and checks the values their setters write into
 * local variables. Time passes only in Clocked::Frames, so a count of frames gives an exact
 * moment: five frames are 0.5 s. The tests cover start values, delays, loops, time scale, the ways
 * of stopping a tween, and errors thrown by a setter. The sequence tests then place several tweens
 * on one timeline and play it forwards and backwards.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log/ScopedCapture.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/ManualClock.h"
#include "engine/tween/TweenManager.h"

using namespace bw::engine;

namespace {

// The frame loop on a manual clock at 10 frames a second, with a tween manager attached to it.
struct Clocked {
    // The loop takes the clock and the manager takes the loop, so these members must stay declared
    // in this order.
    ManualClock clock;
    FrameLoop loop{clock};
    TweenManager tweens{loop};

    void Frames(int count, double step = 0.1) {
        for (int i = 0; i < count; ++i) {
            // The clock advances before each frame, so the first frame already covers one whole
            // step.
            clock.Advance(step);
            loop.RunFrame();
        }
    }
};

}  // namespace

TEST(Tween, MovesAValueFromWhereItIsAtItsStartAndCompletesOnce) {
    Clocked c;
    float value = 2;
    int completed = 0;
    auto tween = c.tweens.To<float>([&] { return value; }, [&](float v) { value = v; }, 12.0f, 1.0);
    tween->SetEase(Ease::Linear).SetDelay(0.5).OnComplete([&] { ++completed; });
    value = 4;  // changed before the delay ends: the tween starts from here
    // Five frames use up just the delay of 0.5 s, so the value has not moved yet.
    c.Frames(5);
    EXPECT_FLOAT_EQ(value, 4);
    // Half of the 1 s run has passed. Halfway from 4 to 12 is 8; a start value read at creation
    // would give 7 instead.
    c.Frames(5);
    EXPECT_NEAR(value, 12 * 0.5f + 4 * 0.5f, 1e-4f);
    // These frames go 0.5 s past the end, which shows that the tween neither overshoots nor
    // completes a second time.
    c.Frames(10);
    EXPECT_FLOAT_EQ(value, 12);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(tween->IsComplete());
    EXPECT_EQ(c.tweens.ActiveCount(), 0);
}

TEST(Tween, YoyoLoopsGoBackAndForthAndRestartLoopsJumpBack) {
    struct Case {
        LoopType type;
        std::vector<float> expected;  // after each 0.3 s
    };
    // At 1.2 s the second loop is 0.2 s old: Yoyo is on its way back at 10 - 2 = 8, while Restart
    // has jumped to 0 and climbed to 2. At 2.1 s both run forwards again and stand at 1.
    const Case cases[] = {
        {LoopType::Yoyo, {3, 6, 9, 8, 5, 2, 1, 4, 7, 10}},
        {LoopType::Restart, {3, 6, 9, 2, 5, 8, 1, 4, 7, 10}},
    };
    for (const auto& tc : cases) {
        Clocked c;
        float value = 0;
        auto tween = c.tweens.FromTo<float>([&](float v) { value = v; }, 0.0f, 10.0f, 1.0);
        tween->SetEase(Ease::Linear).SetLoops(3, tc.type);
        std::vector<float> seen;
        for (int i = 0; i < 10; ++i) {
            // Ten samples of 0.3 s reach 3.0 s, the end of the third loop. With an odd number of
            // loops Yoyo finishes at the end value too.
            c.Frames(3);
            seen.push_back(value);
        }
        for (size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], tc.expected[i], 1e-4f) << i;
        EXPECT_TRUE(tween->IsComplete());
        EXPECT_EQ(tween->CompletedLoops(), 3);
    }
}

TEST(Tween, UnscaledTweensMoveWhileTheTimeScaleIsZero) {
    Clocked c;
    float scaled = 0, unscaled = 0;
    c.tweens.FromTo<float>([&](float v) { scaled = v; }, 0.0f, 1.0f, 1.0)->SetEase(Ease::Linear);
    c.tweens.FromTo<float>([&](float v) { unscaled = v; }, 0.0f, 1.0f, 1.0)
        ->SetEase(Ease::Linear)
        .SetUnscaled();
    c.loop.GetTime().SetTimeScale(0);
    c.Frames(5);
    EXPECT_FLOAT_EQ(scaled, 0);
    EXPECT_NEAR(unscaled, 0.5f, 1e-4f);
    c.loop.GetTime().SetTimeScale(2);
    // Two frames of 0.1 s count double for the scaled tween, 0 + 0.4, and once for the unscaled
    // one, 0.5 + 0.2.
    c.Frames(2);
    EXPECT_NEAR(scaled, 0.4f, 1e-4f);
    EXPECT_NEAR(unscaled, 0.7f, 1e-4f);
}

TEST(Tween, KillWithOrWithoutCompletingAndInfiniteLoops) {
    Clocked c;
    glm::vec2 a{0, 0}, b{0, 0};
    int aDone = 0, bDone = 0;
    auto ta = c.tweens.FromTo<glm::vec2>([&](const glm::vec2& v) { a = v; }, {0, 0}, {4, 8}, 1.0);
    ta->OnComplete([&] { ++aDone; });
    auto tb = c.tweens.FromTo<glm::vec2>([&](const glm::vec2& v) { b = v; }, {0, 0}, {4, 8}, 1.0);
    tb->SetLoops(Tween::InfiniteLoops).OnComplete([&] { ++bDone; });
    c.Frames(3);
    ta->Kill(false);
    const glm::vec2 frozen = a;
    // Two more seconds would have finished the killed tween, so an unchanged value and no callback
    // prove that it stopped.
    c.Frames(20);
    EXPECT_EQ(a, frozen);
    EXPECT_EQ(aDone, 0);
    EXPECT_TRUE(tb->IsActive());  // endless
    // An endless tween has no last loop to reach, yet completing it by a kill still sets the end
    // value and runs the callback once.
    tb->Kill(true);
    EXPECT_EQ(b, glm::vec2(4, 8));
    EXPECT_EQ(bDone, 1);
    EXPECT_EQ(c.tweens.ActiveCount(), 0);
}

// The tweens of one target stop together, with or without completing; the others play on.
TEST(Tween, KillByTargetStopsOnlyThatTargetsTweens) {
    Clocked c;
    float a = 0, b = 0, other = 0;
    int done = 0;
    // Only the address of this variable is used, as the key that groups the tweens; its value
    // plays no part.
    const int target = 0;
    c.tweens.FromTo<float>([&](const float& v) { a = v; }, 0, 1, 1.0)->SetTarget(&target);
    c.tweens.FromTo<float>([&](const float& v) { b = v; }, 0, 1, 1.0)->SetTarget(&target).OnComplete([&] {
        ++done;
    });
    c.tweens.FromTo<float>([&](const float& v) { other = v; }, 0, 1, 1.0);
    c.Frames(3);
    // The third tween was given no target, but null does not select it: the call stops nothing and
    // returns 0.
    EXPECT_EQ(c.tweens.Kill(nullptr), 0);
    EXPECT_EQ(c.tweens.Kill(&target), 2);
    const float frozen = a;
    c.Frames(3);
    EXPECT_EQ(a, frozen);
    EXPECT_EQ(done, 0);
    EXPECT_GT(other, frozen);
    // The result counts tweens stopped by this call, so a repeated call finds none left.
    EXPECT_EQ(c.tweens.Kill(&target), 0);

    c.tweens.FromTo<float>([&](const float& v) { b = v; }, 0, 1, 1.0)->SetTarget(&target).OnComplete([&] {
        ++done;
    });
    c.Frames(1);
    // Completing by target works as it does for a single tween: b jumps from early in its run to 1
    // and the callback runs.
    EXPECT_EQ(c.tweens.Kill(&target, true), 1);
    EXPECT_FLOAT_EQ(b, 1);
    EXPECT_EQ(done, 1);
}

TEST(Tween, DiesSilentlyWithItsOwner) {
    Clocked c;
    auto owner = std::make_unique<Lifetime>();
    Color color = Color::White();
    int completed = 0;
    c.tweens.FromTo<Color>([&](const Color& v) { color = v; }, Color::White(), Color::Black(), 1.0)
        ->SetLink(owner->Ref())
        .OnComplete([&] { ++completed; });
    c.Frames(2);
    const Color before = color;
    // Ending the linked lifetime drops the tween without a last write or a callback. The 20 frames
    // after it last twice the tween's duration, so a surviving tween would have reached black and
    // completed.
    owner.reset();
    c.Frames(20);
    EXPECT_EQ(color, before);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(c.tweens.ActiveCount(), 0);
}

TEST(Tween, CustomCurveAndAFailingSetterIsLoggedAndStopped) {
    Clocked c;
    float value = 0;
    // 4t(1-t): out to the end value at half time and back.
    auto jump = [](float time, float duration, float, float) {
        // The curve receives elapsed time and duration and returns the share of the way to the end
        // value, here 1 at half time and 0 at the end.
        const float t = time / duration;
        return 4 * t * (1 - t);
    };
    c.tweens.FromTo<float>([&](float v) { value = v; }, 0.0f, 10.0f, 1.0)->SetEase(jump);
    int calls = 0;
    // The count goes up before the throw, so a single call proves that the tween was not tried
    // again on the next frame.
    c.tweens.FromTo<float>([&](float) { ++calls, throw std::runtime_error("broken view"); }, 0.0f, 1.0f, 1.0);
    // The capture has to exist before the frames run, since the setter throws during them.
    ScopedCapture capture;
    c.Frames(5);
    EXPECT_NEAR(value, 10, 1e-4f);
    // The finishing write goes through the curve as well, so this tween ends at 0 and not at its
    // end value of 10.
    c.Frames(5);
    EXPECT_NEAR(value, 0, 1e-4f);
    EXPECT_EQ(calls, 1);
    ASSERT_EQ(capture->Entries().size(), 1u);
    EXPECT_EQ(capture->Entries()[0].message, "broken view");
}

TEST(Sequence, AppendJoinInsertIntervalsAndCallbacks) {
    Clocked c;
    float x = 0, y = 0, z = 0;
    std::vector<std::string> events;
    auto seq = c.tweens.CreateSequence();
    seq->Append(c.tweens.FromTo<float>([&](float v) { x = v; }, 0.0f, 1.0f, 1.0));
    // Join starts the tween together with the one appended last, so y runs from 0 to 0.5 s and
    // does not lengthen the timeline.
    seq->Join(c.tweens.FromTo<float>([&](float v) { y = v; }, 0.0f, 2.0f, 0.5));
    seq->AppendInterval(0.5);
    // The callback sits after the first tween and the interval, at 1.0 + 0.5 = 1.5 s.
    seq->AppendCallback([&] { events.push_back("middle"); });
    seq->Append(c.tweens.FromTo<float>([&](float v) { x = v; }, 1.0f, 3.0f, 1.0));
    // Insert takes an absolute time. This tween runs from 0.2 to 0.5 s, beside the first two, and
    // leaves the length at 1.0 + 0.5 + 1.0 = 2.5 s.
    seq->Insert(0.2, c.tweens.FromTo<float>([&](float v) { z = v; }, 0.0f, 5.0f, 0.3));
    seq->OnComplete([&] { events.push_back("done"); });
    EXPECT_DOUBLE_EQ(seq->CycleDuration(), 2.5);
    EXPECT_EQ(c.tweens.ActiveCount(), 1);  // the children belong to the sequence

    c.Frames(6);  // 0.6 s
    EXPECT_FLOAT_EQ(y, 2);
    EXPECT_FLOAT_EQ(z, 5);
    // The tweens of x keep the default ease, so only a range is checked while they are under way.
    EXPECT_GT(x, 0.5f);
    EXPECT_LT(x, 1);
    c.Frames(10);  // 1.6 s
    EXPECT_EQ(events, std::vector<std::string>{"middle"});
    EXPECT_GT(x, 1);
    c.Frames(20);
    EXPECT_FLOAT_EQ(x, 3);
    EXPECT_EQ(events, (std::vector<std::string>{"middle", "done"}));
}

TEST(Sequence, YoyoLoopPlaysTheTimelineBackwards) {
    Clocked c;
    float x = 0;
    auto seq = c.tweens.CreateSequence();
    auto first = c.tweens.FromTo<float>([&](float v) { x = v; }, 0.0f, 1.0f, 0.5);
    first->SetEase(Ease::Linear);
    seq->Append(first);
    // Both tweens write x. Played backwards, the earlier one has to take over below 0.5 s, or x
    // would stay at 1.
    seq->Append(c.tweens.FromTo<float>([&](float v) { x = v; }, 1.0f, 2.0f, 0.5));
    seq->SetLoops(2, LoopType::Yoyo);
    c.Frames(10);
    EXPECT_FLOAT_EQ(x, 2);
    c.Frames(7);  // 0.7 s back: in the first tween again
    EXPECT_LT(x, 1);
    c.Frames(3);
    EXPECT_FLOAT_EQ(x, 0);
    EXPECT_TRUE(seq->IsComplete());
}
