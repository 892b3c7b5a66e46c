/*
 * Drives a FrameLoop by hand: a ManualClock is advanced by a chosen number of seconds, RunFrame
 * then spends that time, and the callbacks registered with Add leave a record that the test
 * compares. Time moves through Advance alone, so step counts and deltas do not depend on the speed
 * of the machine. The clock is built before the loop that reads it and subscriptions come after
 * the loop, so they are destroyed first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/ScopedCapture.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/ManualClock.h"

using namespace bw::engine;

namespace {

struct FixedStepCase {
    // Becomes the test's suffix through the lambda in the suite below, so it must be unique among
    // the cases and hold just letters, digits and underscores.
    const char* name;
    double timeScale;
    double frameSeconds;
    int frames;
    int expectedSteps;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in its messages
// instead of the struct's raw bytes.
void PrintTo(const FixedStepCase& c, std::ostream* os) {
    *os << c.name;
}

class FixedSteps : public testing::TestWithParam<FixedStepCase> {};

TEST_P(FixedSteps, FollowScaledTime) {
    const auto& c = GetParam();
    ManualClock clock;
    FrameLoop loop(clock);
    loop.GetTime().SetTimeScale(c.timeScale);
    int steps = 0;
    auto sub = loop.Add(Phase::FixedUpdate, [&] {
        ++steps;
        // Inside FixedUpdate, Delta is the fixed step whatever the time scale: scale 0.5 gives
        // fewer steps, not shorter ones.
        EXPECT_DOUBLE_EQ(loop.GetTime().Delta(), 0.02);
    });
    for (int i = 0; i < c.frames; ++i) {
        clock.Advance(c.frameSeconds);
        loop.RunFrame();
    }
    EXPECT_EQ(steps, c.expectedSteps);
}

// Steps are scaled time divided by 0.02: 10 frames of 0.1 s make 1 s and 50 steps, and half scale
// gives 25. 100 frames of 0.01 s also reach 50, because time short of a step is carried into the
// next frame. A single 5 s frame would need 250 steps but is cut off at 16.
INSTANTIATE_TEST_SUITE_P(TimeScales, FixedSteps,
                         testing::Values(FixedStepCase{"scale1", 1.0, 0.1, 10, 50},
                                         FixedStepCase{"scale_half", 0.5, 0.1, 10, 25},
                                         FixedStepCase{"scale0", 0.0, 0.1, 10, 0},
                                         FixedStepCase{"short_frames", 1.0, 0.01, 100, 50},
                                         FixedStepCase{"stall_capped", 1.0, 5.0, 1, 16}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

TEST(FrameLoop, PhasesRunInOrderAndTimeIsCountedAtFrameStart) {
    ManualClock clock;
    FrameLoop loop(clock);
    std::vector<std::string> order;
    auto late = loop.Add(Phase::LateUpdate, [&] { order.push_back("late"); });
    auto end = loop.Add(Phase::EndOfFrame, [&] { order.push_back("end"); });
    // Registered before the plain Update callback yet expected after it: the order argument 10
    // counts before the order of registration.
    auto update2 = loop.Add(
        Phase::Update, [&] { order.push_back("update+10"); }, 10);
    auto update = loop.Add(Phase::Update,
                           [&] { order.push_back("update#" + std::to_string(loop.GetTime().FrameCount())); });
    auto fixed = loop.Add(Phase::FixedUpdate, [&] { order.push_back("fixed"); });
    // Exactly one fixed step's worth of time, so "fixed" is expected once.
    clock.Advance(0.02);
    loop.RunFrame();
    EXPECT_EQ(order, (std::vector<std::string>{"fixed", "update#1", "update+10", "late", "end"}));
    EXPECT_DOUBLE_EQ(loop.GetTime().Delta(), 0.02);
    EXPECT_DOUBLE_EQ(loop.GetTime().RealtimeSinceStartup(), 0.02);
}

TEST(FrameLoop, ScaledAndUnscaledTime) {
    ManualClock clock;
    FrameLoop loop(clock);
    loop.GetTime().SetTimeScale(0.5);
    for (int i = 0; i < 10; ++i) {
        clock.Advance(0.1);
        loop.RunFrame();
    }
    // Ten frames of 0.1 s add up to 1.0 unscaled and 0.5 scaled. The smoothed delta equals the
    // plain one here because all frames are equally long.
    EXPECT_NEAR(loop.GetTime().Now(), 0.5, 1e-9);
    EXPECT_NEAR(loop.GetTime().UnscaledNow(), 1.0, 1e-9);
    EXPECT_NEAR(loop.GetTime().Delta(), 0.05, 1e-9);
    EXPECT_NEAR(loop.GetTime().UnscaledDelta(), 0.1, 1e-9);
    EXPECT_NEAR(loop.GetTime().SmoothDelta(), 0.05, 1e-9);
    EXPECT_EQ(loop.GetTime().FrameCount(), 10);
}

TEST(FrameLoop, CallbacksAddedOrRemovedDuringAPhase) {
    ManualClock clock;
    FrameLoop loop(clock);
    std::vector<std::string> calls;
    Subscription second;
    Subscription added;
    std::vector<Subscription> more;
    int moreCalls = 0;
    // Runs in both frames, so the IsActive check and the size limit keep the second run from
    // adding the callbacks again. The handles it touches are declared above it because it captures
    // them by reference.
    auto first = loop.Add(Phase::Update, [&] {
        calls.push_back("first");
        second.Reset();  // removed during the phase: not called any more
        if (!added.IsActive()) added = loop.Add(Phase::Update, [&] { calls.push_back("added"); });
        // Enough to move the phase's list while its pass runs.
        while (more.size() < 64) more.push_back(loop.Add(Phase::Update, [&] { ++moreCalls; }));
    });
    second = loop.Add(Phase::Update, [&] { calls.push_back("second"); });
    // The clock has not moved, but Update still runs once per frame. Callbacks added during this
    // pass wait for the next frame, hence the zero below.
    loop.RunFrame();
    EXPECT_EQ(moreCalls, 0);
    loop.RunFrame();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "first", "added"}));
    EXPECT_EQ(moreCalls, 64);
}

TEST(FrameLoop, AThrowingCallbackIsLoggedAndTheFrameGoesOn) {
    ScopedCapture capture;
    ManualClock clock;
    FrameLoop loop(clock);
    int after = 0;
    // Registered ahead of the good callback, so the count of 1 proves that the pass went on after
    // the exception.
    auto bad = loop.Add(Phase::Update, [] { throw std::runtime_error("broken view"); });
    auto good = loop.Add(Phase::Update, [&] { ++after; });
    loop.RunFrame();
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(capture->Contains(LogLevel::Exception, "broken view"));
}

TEST(FrameLoop, ApplicationEventsReportChangesOnce) {
    ManualClock clock;
    FrameLoop loop(clock);
    std::vector<bool> focus;
    auto sub = loop.Application().OnFocusChanged.Connect([&](bool f) { focus.push_back(f); });
    // No frame is run in this test: the handler is called from within SetFocus. The repeated false
    // changes nothing and adds no entry.
    loop.Application().SetFocus(false);
    loop.Application().SetFocus(false);
    loop.Application().SetFocus(true);
    EXPECT_EQ(focus, (std::vector<bool>{false, true}));
    EXPECT_FALSE(loop.Application().IsQuitRequested());
    loop.Application().RequestQuit();
    EXPECT_TRUE(loop.Application().IsQuitRequested());
}
