/*
 * Runs coroutine tasks on a frame loop that the tests step by hand, and checks when each kind of
 * wait resumes. A task runs at once up to its first wait; from then on it moves forward as
 * LoopFixture plays frames, so the tests count frames or seconds and look at logs and counters in
 * between. The later tests cover combined tasks, cancellation through tokens, exceptions in tasks
 * nobody holds, and what happens to waiting tasks when the fixture, and with it the scheduler,
 * goes away.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log/ScopedCapture.h"
#include "engine/objects/Lifetime.h"
#include "engine/tasks/Await.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/WhenAll.h"
#include "support/LoopFixture.h"

using namespace bw::engine;
using bw::test::LoopFixture;

namespace {

// The log is kept by reference and must outlive the steps that write to it. The name is taken by
// value, so the coroutine has its own copy after the caller's argument is gone.
Task<> Record(std::vector<std::string>& log, std::string name, int frames) {
    log.push_back(name + ":start");
    co_await Frames(frames);
    log.push_back(name + ":end");
}

Task<int> Answer() {
    co_await NextFrame();
    co_return 42;
}

Task<> WaitSeconds(double seconds, TimeKind kind, double& resumedAt, LoopFixture& f) {
    co_await Delay(seconds, kind);
    resumedAt = f.clock.Now();
}

Task<> Listen(std::vector<std::string>& log) {
    log.push_back("listener waits");
    // NoThrow turns a cancellation into the result false, so the line after the wait runs either
    // way and can log which it was.
    const bool waited = co_await NextFrame().NoThrow();
    log.push_back(waited ? "listener went on" : "listener cancelled");
}

Task<> FinishAfter(double seconds, std::function<void()> finished) {
    // Because of NoThrow, finished is called after a cancelled delay too; the test of a stopping
    // scheduler depends on that.
    co_await Delay(seconds).NoThrow();
    finished();
}

}  // namespace

TEST(Task, RunsSynchronouslyUpToItsFirstWait) {
    LoopFixture f;
    std::vector<std::string> log;
    auto task = Record(log, "a", 1);
    EXPECT_EQ(log, (std::vector<std::string>{"a:start"}));
    EXPECT_FALSE(task.IsDone());
    f.Frame();
    EXPECT_TRUE(task.IsDone());
    EXPECT_EQ(log.back(), "a:end");
}

TEST(Task, AwaitingATaskGivesItsResult) {
    LoopFixture f;
    int got = 0;
    // The variable goes in as a parameter and not as a capture. Captures live in the lambda
    // object, a temporary that is gone after this statement, while parameters are kept in the
    // coroutine's frame and stay valid across waits. The other coroutine lambdas here do the same.
    auto outer = [](int& got) -> Task<> { got = co_await Answer(); }(got);
    f.Frame();
    EXPECT_TRUE(outer.IsDone());
    EXPECT_EQ(got, 42);
}

TEST(Task, WaitsResumeInTheirPhase) {
    LoopFixture f;
    std::vector<std::string> order;
    auto viewUpdate = f.loop.Add(Phase::Update, [&] { order.push_back("component update"); });
    auto viewLate = f.loop.Add(Phase::LateUpdate, [&] { order.push_back("component late"); });
    auto task = [](std::vector<std::string>& order) -> Task<> {
        co_await NextFixedStep();
        order.push_back("after fixed");
        co_await AfterLateUpdate();
        order.push_back("after late");
        co_await EndOfFrame();
        order.push_back("end of frame");
        co_await NextFrame();
        order.push_back("next frame");
    }(order);
    f.Frame(0.02);
    f.Frame(0.02);
    // The first frame passes through fixed step, update, late update and end of frame in that
    // order. In the second, the next-frame wait resumes after the component's update and still
    // before its late update.
    EXPECT_EQ(order,
              (std::vector<std::string>{"after fixed", "component update", "component late", "after late",
                                        "end of frame", "component update", "next frame", "component late"}));
}

TEST(Task, NextFrameStartedInAnUpdateResumesInTheNextFrame) {
    LoopFixture f;
    int64_t resumedIn = 0;
    Task<> task;
    auto starter = f.loop.Add(Phase::Update, [&] {
        // The update runs in each frame, but only the first may start the task; replacing it later
        // would restart the wait.
        if (task.IsValid()) return;
        task = [](int64_t& resumedIn, FrameLoop& loop) -> Task<> {
            co_await NextFrame();
            resumedIn = loop.GetTime().FrameCount();
        }(resumedIn, f.loop);
    });
    f.Frame();
    // Still 0 after the first frame: a wait begun during an update is not resumed by that same
    // update. It resumes in frame 2.
    EXPECT_EQ(resumedIn, 0);
    f.Frame();
    EXPECT_EQ(resumedIn, 2);
}

TEST(Task, FrameWaitsCountFramesAtTheirStart) {
    LoopFixture f;
    std::vector<std::string> log;
    auto three = Record(log, "three", 3);
    auto one = Record(log, "one", 1);
    f.Frames(2);
    EXPECT_FALSE(three.IsDone());
    EXPECT_TRUE(one.IsDone());
    f.Frame();
    EXPECT_TRUE(three.IsDone());
}

// expectedClock is the fixture's clock, in seconds, at which the wait should end. A scaled delay
// of 2 seconds at scale 0.5 takes 4, while the other two kinds ignore the scale.
struct DelayCase {
    const char* name;
    TimeKind kind;
    double seconds;
    double timeScale;
    double expectedClock;
};

// GoogleTest finds this overload by argument type and shows a case by its name instead of its raw
// bytes.
void PrintTo(const DelayCase& c, std::ostream* os) {
    *os << c.name;
}

class Delays : public testing::TestWithParam<DelayCase> {};

TEST_P(Delays, ResumeOnTheirClock) {
    const auto& c = GetParam();
    LoopFixture f;
    f.loop.GetTime().SetTimeScale(c.timeScale);
    double resumedAt = -1;
    auto task = WaitSeconds(c.seconds, c.kind, resumedAt, f);
    // The run stops 0.05 seconds short of the expected moment, then crosses it. For scaled_half
    // that means 3.95 seconds, where resumedAt must still be -1, and then 4.05. Frames of 0.01
    // seconds make the resume a little late at most, hence the tolerance of 0.02.
    f.RunFor(c.expectedClock - 0.05, 0.01);
    EXPECT_EQ(resumedAt, -1) << "resumed too early";
    f.RunFor(0.1, 0.01);
    EXPECT_NEAR(resumedAt, c.expectedClock, 0.02);
}

INSTANTIATE_TEST_SUITE_P(
    Clocks, Delays,
    testing::Values(DelayCase{"scaled_half", TimeKind::Scaled, 2.0, 0.5, 4.0},
                    DelayCase{"scaled_one", TimeKind::Scaled, 1.0, 1.0, 1.0},
                    DelayCase{"unscaled_ignores_scale", TimeKind::Unscaled, 2.0, 0.5, 2.0},
                    DelayCase{"unscaled_at_scale0", TimeKind::Unscaled, 1.0, 0.0, 1.0},
                    DelayCase{"realtime_ignores_scale", TimeKind::Realtime, 1.5, 0.0, 1.5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Task, ScaledDelayNeverEndsAtTimeScaleZero) {
    LoopFixture f;
    f.loop.GetTime().SetTimeScale(0);
    double resumedAt = -1;
    auto task = WaitSeconds(0.5, TimeKind::Scaled, resumedAt, f);
    // Ten times the delay passes on the clock, but at scale 0 none of it counts as scaled time.
    f.RunFor(5, 0.1);
    EXPECT_EQ(resumedAt, -1);
}

TEST(Task, WaitUntilChecksOncePerUpdate) {
    LoopFixture f;
    int checks = 0;
    bool ready = false;
    auto task = [](int& checks, bool& ready) -> Task<> {
        co_await WaitUntil([&] {
            ++checks;
            return ready;
        });
    }(checks, ready);
    EXPECT_EQ(checks, 1);  // checked at once: not yet
    // Each frame adds one check, 1 + 3 = 4; the fifth sees ready and ends the wait.
    f.Frames(3);
    EXPECT_EQ(checks, 4);
    ready = true;
    f.Frame();
    EXPECT_TRUE(task.IsDone());
    EXPECT_EQ(checks, 5);
}

TEST(Task, WhenAllWaitsForEveryTask) {
    LoopFixture f;
    std::vector<std::string> log;
    std::vector<Task<>> tasks;
    tasks.push_back(Record(log, "a", 1));
    tasks.push_back(Record(log, "b", 3));
    // The tasks are moved in, so the combined task owns them and the test keeps just that one
    // handle.
    auto all = WhenAll(std::move(tasks));
    f.Frames(2);
    EXPECT_FALSE(all.IsDone());
    f.Frame();
    EXPECT_TRUE(all.IsDone());

    std::vector<Task<int>> answers;
    answers.push_back(Answer());
    answers.push_back(Answer());
    // Tasks that return values combine into a vector of their results.
    auto sum = WhenAll(std::move(answers));
    f.Frame();
    ASSERT_TRUE(sum.IsDone());
    EXPECT_EQ(sum.Result(), (std::vector<int>{42, 42}));
}

TEST(Task, WhenAllRethrowsTheFirstFailureAfterAllEnded) {
    LoopFixture f;
    std::vector<std::string> log;
    std::vector<Task<>> tasks;
    tasks.push_back([]() -> Task<> {
        co_await NextFrame();
        throw std::runtime_error("first");
    }());
    tasks.push_back(Record(log, "slow", 3));
    auto all = WhenAll(std::move(tasks));
    // The failing task ends in the first frame, yet the combined one stays open until the slow
    // task ends in the third. Only then does it count as faulted, and Result throws the stored
    // exception.
    f.Frames(2);
    EXPECT_FALSE(all.IsDone());
    f.Frame();
    ASSERT_TRUE(all.IsFaulted());
    EXPECT_THROW(all.Result(), std::runtime_error);
}

TEST(Task, WhenAnyTellsTheFirstToEnd) {
    LoopFixture f;
    std::vector<std::string> log;
    std::vector<Task<>> tasks;
    tasks.push_back(Record(log, "slow", 5));
    tasks.push_back(Record(log, "fast", 2));
    auto any = WhenAny(std::move(tasks));
    f.Frames(2);
    ASSERT_TRUE(any.IsDone());
    // The result is the position in the vector, here that of "fast", which ends after 2 frames.
    EXPECT_EQ(any.Result(), 1);
    f.Frames(3);
    EXPECT_EQ(log.back(), "slow:end");  // the other one ran on
}

// The delay lasts 1 second and frames last 0.1, so 3 frames cancel it midway at 0.3 seconds and 15
// frames let it finish first.
struct CancelCase {
    const char* name;
    int cancelAfterFrames;  // -1: before the task starts
    bool expectCanceled;
};

void PrintTo(const CancelCase& c, std::ostream* os) {
    *os << c.name;
}

class Cancellation : public testing::TestWithParam<CancelCase> {};

TEST_P(Cancellation, EndsTheTaskWithoutAnErrorInTheLog) {
    const auto& c = GetParam();
    ScopedCapture capture;
    LoopFixture f;
    CancellationSource source;
    if (c.cancelAfterFrames < 0) source.Cancel();
    bool reachedEnd = false;
    auto task = [](CancellationToken token, bool& reachedEnd) -> Task<> {
        co_await Delay(1.0, token);
        reachedEnd = true;
    }(source.Token(), reachedEnd);
    // The "before" case holds -1, which std::max turns into no frames at all.
    f.Frames(std::max(c.cancelAfterFrames, 0), 0.1);
    // In the "before" case this is a second Cancel and in the "after" case it comes when the task
    // has ended; neither may change the outcome.
    source.Cancel();
    f.Frame(0.1);
    EXPECT_TRUE(task.IsDone());
    EXPECT_EQ(task.IsCanceled(), c.expectCanceled);
    EXPECT_EQ(reachedEnd, !c.expectCanceled);
    // The task is dropped before the log is checked, so that an entry written on letting it go
    // would be counted too.
    task = {};
    EXPECT_EQ(capture->Count(LogLevel::Exception), 0u);
    EXPECT_EQ(f.scheduler.WaitingCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Moments, Cancellation,
                         testing::Values(CancelCase{"before", -1, true}, CancelCase{"during", 3, true},
                                         CancelCase{"after", 15, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Task, NoThrowWaitsReportCancellationAsFalse) {
    LoopFixture f;
    CancellationSource source;
    // Starts as true, so the false expected below can only have come from the wait.
    bool completed = true;
    auto task = [](CancellationToken token, bool& completed) -> Task<> {
        completed = co_await NextFrame(token).NoThrow();
    }(source.Token(), completed);
    source.Cancel();
    f.Frame();
    EXPECT_TRUE(task.IsDone());
    EXPECT_FALSE(task.IsFaulted());
    EXPECT_FALSE(completed);
}

// A wait cancelled before its phase comes round ends as cancelled, also where that phase runs before the
// cancelled waits are next resumed: a fixed step comes before the update, and the late update and the end
// of the frame come after a cancellation made in the update.
TEST(Task, AWaitCancelledBeforeItsPhaseRunsEndsCancelledThere) {
    struct Case {
        const char* name;
        std::function<detail::PhaseAwaiter(CancellationToken)> wait;
        bool cancelInUpdate;
    };
    // The fixed step precedes the update, so its case is cancelled before the first frame, the
    // other two by the update subscriber within it.
    const Case cases[] = {
        {"fixed step", [](CancellationToken t) { return NextFixedStep(std::move(t)); }, false},
        {"after late update", [](CancellationToken t) { return AfterLateUpdate(std::move(t)); }, true},
        {"end of frame", [](CancellationToken t) { return EndOfFrame(std::move(t)); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoopFixture f;
        CancellationSource source;
        int ended = 0;
        bool completed = true;
        auto task = [](detail::PhaseAwaiter wait, bool& completed, int& ended) -> Task<> {
            completed = co_await std::move(wait).NoThrow();
            ++ended;
        }(c.wait(source.Token()), completed, ended);
        auto cancelling = f.loop.Add(Phase::Update, [&] {
            if (c.cancelInUpdate) source.Cancel();
        });
        if (!c.cancelInUpdate) source.Cancel();
        f.Frame(0.02);
        // A second frame gives a wait that was left in a list the chance to be resumed again,
        // which would make ended 2.
        f.Frame(0.02);
        EXPECT_TRUE(task.IsDone());
        EXPECT_FALSE(completed);
        EXPECT_EQ(ended, 1) << "resumed once";
        EXPECT_EQ(f.scheduler.WaitingCount(), 0u);
    }
}

TEST(Task, TokensFollowParentsAndLifetimes) {
    LoopFixture f;
    CancellationSource parent;
    auto owner = std::make_unique<Lifetime>();
    auto child = CancellationSource::Linked({parent.Token()});
    auto ofObject = CancellationSource::LinkedTo(owner->Ref());
    int callbacks = 0;
    auto reg = child.Token().Register([&] { ++callbacks; });
    // Cancel reaches linked sources and runs their callbacks before it returns; no frame is played
    // in this test. The source tied to the owner is unaffected until the owner is destroyed.
    parent.Cancel();
    EXPECT_TRUE(child.IsCancellationRequested());
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(ofObject.IsCancellationRequested());
    owner.reset();
    EXPECT_TRUE(ofObject.IsCancellationRequested());
    // A registration on a cancelled token runs at once.
    auto late = child.Token().Register([&] { ++callbacks; });
    EXPECT_EQ(callbacks, 2);
}

TEST(Task, AnExceptionIsLoggedWithItsTypeAndTheLoopGoesOn) {
    ScopedCapture capture;
    LoopFixture f;
    int frames = 0;
    auto counter = f.loop.Add(Phase::Update, [&] { ++frames; });
    // Forget gives up the handle, so nobody can ask this task for its exception and the log is the
    // one place where it shows.
    []() -> Task<> {
        co_await NextFrame();
        throw std::invalid_argument("bad module id");
    }()
                .Forget();
    f.Frames(3);
    // The throw happens within these frames, and the counter reaching 3 shows that later updates
    // still ran.
    EXPECT_EQ(frames, 3);
    const auto entries = capture->Entries();
    ASSERT_EQ(capture->Count(LogLevel::Exception, "bad module id"), 1u);
    EXPECT_EQ(entries.back().exceptionType, "std::invalid_argument");
}

TEST(Task, AStoppedSchedulerEndsEveryWaitingTask) {
    ScopedCapture capture;
    bool unwound = false;
    // Declared outside the block so that the task can be asked for its state after the fixture is
    // gone.
    Task<> task;
    {
        LoopFixture f;
        task = [](bool& unwound) -> Task<> {
            // Its destructor runs when the coroutine's locals are destroyed, which shows that the
            // body was really unwound and not just abandoned at its wait.
            struct Guard {
                bool& flag;
                ~Guard() { flag = true; }
            } guard{unwound};
            co_await Delay(1000);
        }(unwound);
    }
    EXPECT_TRUE(unwound);
    EXPECT_TRUE(task.IsCanceled());
}

// A routine that its cancellation lets go on may start others while the scheduler stops (as a loader
// tells its listeners that it finished); each of their waits is cancelled and resumed once, never a
// second time after the routine ended.
TEST(Task, ARoutineStartedWhileTheSchedulerStopsIsResumedOnce) {
    std::vector<std::string> log;
    {
        LoopFixture f;
        // No frame is played, so the delay can end only by cancellation when the block closes.
        // FinishAfter then goes on and starts Listen in the middle of the stop. The log lives
        // outside the block because both write to it that late.
        FinishAfter(1000, [&log] { Listen(log).Forget(); }).Forget();
    }
    EXPECT_EQ(log, (std::vector<std::string>{"listener waits", "listener cancelled"}));
}

TEST(Task, MainThreadQueueRunsPostedWorkInTheNextUpdate) {
    LoopFixture f;
    std::vector<int> ran;
    f.scheduler.MainThread().Post([&] { ran.push_back(1); });
    f.scheduler.MainThread().Post([&] { ran.push_back(2); });
    // Post only queues the work, even when called on the main thread; it runs in the next frame,
    // in the order posted.
    EXPECT_TRUE(ran.empty());
    f.Frame();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

TEST(Task, AZeroDelayLoopResumesOncePerFrame) {
    LoopFixture f;
    int resumes = 0;
    auto task = [](int& resumes) -> Task<> {
        // If a zero delay finished at once, this loop would spin without ever returning to the
        // test. Each round must therefore give the frame back, and three frames give exactly three
        // resumes.
        for (;;) {
            co_await Delay(0, TimeKind::Realtime);
            ++resumes;
        }
    }(resumes);
    f.Frames(3, 0.0);  // no time passes at all
    EXPECT_EQ(resumes, 3);
}
