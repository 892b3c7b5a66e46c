/*
 * Covers the two kinds of named timers behind SetTimer: saved timers, kept in the slot as end
 * times on the synchronized clock, and countdowns, which run down in game time. Reactions are
 * registered by timer id for the start, the remaining time and the expiry, and they run while the
 * loop advances or directly inside the call that sets or listens. Most tests synchronize the clock
 * first, because saved timers stand still without it, while countdowns run either way. The restart
 * test passes a slot through real storage to show that an end time outlives its controller.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "TimeFixture.h"
#include "engine/log/ScopedCapture.h"
#include "engine/text/TimeSpan.h"
#include "foundation/persistence/LocalDistributor.h"
#include "foundation/persistence/Storage.h"
#include "support/TempFolder.h"

using namespace bw;
using namespace bw::test;
using bw::engine::DateTime;
using bw::engine::LogLevel;
using bw::engine::TimeSpan;

namespace {

TimeSpan Seconds(double s) {
    return TimeSpan::FromSeconds(s);
}

// Gives -1 when no timer of either kind has this id, which keeps a missing timer apart from one
// with zero seconds left.
double Remaining(TimeController& time, const std::string& id) {
    TimeSpan remaining;
    if (!time.TryGetTimer(id, remaining)) return -1;
    return remaining.TotalSeconds();
}

// A reaction with an identity, so that it can be forgotten.
struct Counter {
    int calls = 0;
    void Hit() { ++calls; }
    // The key is derived from the method and the object, so calling this again for the same
    // counter yields a key that finds the earlier registration.
    TimeController::Reaction Reaction() { return TimeController::Reaction::Of<&Counter::Hit>(*this); }
};

// Both runs of the restart test load with the same keys and folder, so the second reads what the
// first saved. The storage owns the slot it hands out and has to outlive every use of that
// pointer.
std::unique_ptr<Storage> LoadStorage(const TempFolder& folder, int32_t security) {
    auto storage = std::make_unique<Storage>();
    storage->securityKey = "brightward";
    storage->initializationVector = "00112233445566778899aabbccddeeff";
    storage->security = security;
    storage->Load();
    storage->InitBegin()
        .AddSlot<TimeSlot>([] { return std::make_unique<TimeSlot>(); })
        .AddDistributor(std::make_unique<LocalDistributor>(1, "slot", folder.Path()))
        .InitEnd();
    return storage;
}

}  // namespace

TEST(TimeControllerTimers, OverridesCombineANewDelayWithARunningTimer) {
    struct Case {
        TimerOverride override;
        double expected;
    };
    // With 5 s running and 10 s requested, None ignores the request, Min takes the shorter time,
    // Max the longer and Sum adds them. None and Min agree here only because the new delay is the
    // longer one.
    const std::vector<Case> cases = {{TimerOverride::None, 5},
                                     {TimerOverride::Min, 5},
                                     {TimerOverride::Max, 10},
                                     {TimerOverride::Sum, 15}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.override));
        TimeFixture t;
        TimeController& time = t.StartSynchronized();
        int savedStarts = 0;
        int countdownStarts = 0;
        // The two flags switch off removal after the first call and the instant call on listening,
        // so the counters see every start and nothing else.
        time.ListenTimerStart(
            "saved", [&] { ++savedStarts; }, false, false);
        time.ListenTimerStart(
            "countdown", [&] { ++countdownStarts; }, false, false);

        time.SetTimer("saved", Seconds(5), true);
        time.SetTimer("saved", Seconds(10), true, c.override);
        EXPECT_DOUBLE_EQ(Remaining(time, "saved"), c.expected);
        EXPECT_EQ(savedStarts, 2) << "a saved timer starts on every set";

        time.SetTimer("countdown", Seconds(5), false);
        time.SetTimer("countdown", Seconds(10), false, c.override);
        EXPECT_DOUBLE_EQ(Remaining(time, "countdown"), c.expected);
        EXPECT_EQ(countdownStarts, 1) << "only a new countdown starts";
    }
}

TEST(TimeControllerTimers, TheOverrideDefaultsToMinAndAnUnknownOneIsAnError) {
    engine::ScopedCapture log;
    TimeFixture t;
    TimeController& time = t.StartSynchronized();
    time.SetTimer("a", Seconds(5), true);
    // No override is given, so the shorter of 5 s and 3 s wins.
    time.SetTimer("a", Seconds(3), true);
    EXPECT_DOUBLE_EQ(Remaining(time, "a"), 3);

    time.SetTimer("a", Seconds(30), true, static_cast<TimerOverride>(7));
    EXPECT_DOUBLE_EQ(Remaining(time, "a"), 3);
    time.SetTimer("b", Seconds(30), true, static_cast<TimerOverride>(7));
    EXPECT_EQ(Remaining(time, "b"), -1) << "no saved timer is made either";
    time.SetTimer("c", Seconds(30), false, static_cast<TimerOverride>(7));
    EXPECT_DOUBLE_EQ(Remaining(time, "c"), 30) << "a new countdown is made without an error";
    // The errors come from "a" and "b". The countdown "c" had no running timer to combine with, so
    // its override was never looked at.
    EXPECT_EQ(log->Count(LogLevel::Error, "TimeController: Setting with TimerOverride.7 is not implemented"),
              2u);
}

TEST(TimeControllerTimers, ASavedTimerExpiresHalfASecondAfterItsEnd) {
    TimeFixture t;
    TimeController& time = t.StartSynchronized();
    std::vector<double> seenInside;
    std::vector<double> remains;
    time.ListenTimerRemain(
        "research", [&](TimeSpan r) { remains.push_back(r.TotalSeconds()); }, false);
    time.ListenTimerExpire(
        "research", [&] { seenInside.push_back(Remaining(time, "research")); }, false);
    time.SetTimer("research", Seconds(10), true);
    // The timer ends at 10 s and expires at 10.5 s, so the two runs stop at 10.45 s and 10.55 s,
    // on either side of it.
    t.f.RunFor(10.45);
    EXPECT_TRUE(seenInside.empty());
    t.f.RunFor(0.1);
    ASSERT_EQ(seenInside.size(), 1u);
    EXPECT_EQ(seenInside[0], -1) << "the timer is gone before its reactions run";
    ASSERT_FALSE(remains.empty());
    EXPECT_EQ(remains.back(), 0) << "expiry reports zero left";

    // There is no earlier "late" timer to add to, so its end lies one second before now and the
    // half-second wait is already over.
    time.SetTimer("late", Seconds(-1), true, TimerOverride::Sum);
    t.f.Frames(3);
    EXPECT_EQ(Remaining(time, "late"), -1) << "an end in the past expires at the next check";
}

TEST(TimeControllerTimers, SavedTimersStandStillWhileTheClockIsUnsynchronized) {
    TimeFixture t;
    t.Answer("soon");
    TimeController& time = t.Start();
    Counter expired;
    time.ListenTimerExpire("research", expired.Reaction(), false);
    time.SetTimer("research", Seconds(10), true);
    t.f.RunFor(30);
    // The end was set from the same frozen Now() that the remaining time is measured against, so
    // 30 s of running change nothing.
    EXPECT_DOUBLE_EQ(Remaining(time, "research"), 10);
    EXPECT_EQ(expired.calls, 0);
}

TEST(TimeControllerTimers, TimersSetBeforeTheFirstAnswerKeepTheirTimeWhenTheClockSynchronizes) {
    engine::ScopedCapture log;
    TimeFixture t;
    t.info.SetRetryDelay(3, 3);
    t.Answer("soon");
    TimeController& time = t.Start();
    ASSERT_TRUE(t.Settle([&] { return log->Contains(LogLevel::Warning, "is not a number"); }));
    double syncedAt = -1;
    double expiredAt = -1;
    auto synced = time.OnSynchronized().Subscribe([&](const DateTime&) { syncedAt = t.f.clock.Now(); });
    time.ListenTimerExpire(
        "gift", [&] { expiredAt = t.f.clock.Now(); }, false);
    // The end is first reckoned from the zero time of a new save. Synchronizing moves the clock to
    // 1970-01-02, so an end left unchanged would lie far in the past and the timer would expire at
    // once.
    time.SetTimer("gift", Seconds(10), true);
    t.f.RunFor(2);

    t.Answer("86400");
    t.f.RunFor(1.1);
    ASSERT_TRUE(t.Settle([&] { return time.IsSynchronized(); }));
    // The frame in which the answer arrives is not fixed, so the time since synchronization is
    // added back. The 2 s run before it do not count against the timer.
    EXPECT_NEAR(Remaining(time, "gift") + (t.f.clock.Now() - syncedAt), 10, 1e-3)
        << "measured from the synchronized clock";
    t.f.RunFor(12);
    // The expected 10.5 s are the full 10 s plus the half-second wait; the tolerance is one frame
    // at 60 per second.
    EXPECT_NEAR(expiredAt - syncedAt, 10.5, 1.0 / 60 + 1e-3)
        << "the expiry wait follows the synchronized clock";
}

TEST(TimeControllerTimers, SavedTimersSurviveARestartAndExpireOnTime) {
    for (int32_t security : {0, 1}) {
        SCOPED_TRACE(security);
        TempFolder folder;
        DateTime savedEnd;
        {
            TimeFixture t;
            auto storage = LoadStorage(folder, security);
            // The storage's slot replaces the fixture's own before the controller is built,
            // because the controller keeps working on the slot it was given.
            t.slot = storage->Get<TimeSlot>();
            ASSERT_NE(t.slot, nullptr);
            TimeController& time = t.StartSynchronized("86400");
            time.SetTimer("research", Seconds(100), true);
            // The session end is saved every 5 s, so after 10.1 s the last saved value is the one
            // from about 10 s.
            t.f.RunFor(10.1);
            savedEnd = t.slot->LastSessionEndTime.Value();
            EXPECT_NEAR((savedEnd - TimeFixture::Utc(1970, 1, 2)).TotalSeconds(), 10, 0.1);
            storage->SaveNow();
            // The storage is declared after the fixture and is destroyed before it. The controller
            // has to go first, or it would be left with a reference to a slot that no longer
            // exists.
            t.time.reset();
        }
        engine::ScopedCapture log;
        TimeFixture t;
        auto storage = LoadStorage(folder, security);
        t.slot = storage->Get<TimeSlot>();
        ASSERT_EQ(t.slot->Timers().Count(), 1);
        t.Answer("soon");
        TimeController& time = t.Start();
        ASSERT_TRUE(t.Settle([&] { return log->Contains(LogLevel::Warning, "is not a number"); }));
        EXPECT_EQ(time.Now(), savedEnd) << "the next run starts from the saved session end";
        // The timer ends at 86500 and the clock stands at about 86410, the saved session end,
        // which leaves 90 s.
        EXPECT_NEAR(Remaining(time, "research"), 90, 0.1);

        double syncedAt = -1;
        std::vector<double> expiredAt;
        auto synced = time.OnSynchronized().Subscribe([&](const DateTime&) { syncedAt = t.f.clock.Now(); });
        time.ListenTimerExpire(
            "research", [&] { expiredAt.push_back(t.f.clock.Now()); }, true);
        t.info.SetRetryDelay(3, 3);
        t.Answer("86460");  // a minute after the first answer: 40 s are left
        t.f.RunFor(3.1);
        ASSERT_TRUE(t.Settle([&] { return time.IsSynchronized(); }));
        // The answer 86460 is 40 s before the saved end of 86500. Time between the two runs
        // counts, so the 90 s shown before synchronization were only provisional.
        EXPECT_NEAR(Remaining(time, "research") + (t.f.clock.Now() - syncedAt), 40, 1e-3);
        t.f.RunFor(42);
        ASSERT_EQ(expiredAt.size(), 1u);
        EXPECT_NEAR(expiredAt[0] - syncedAt, 40.5, 1.0 / 60 + 1e-3);
        t.time.reset();
    }
}

TEST(TimeControllerTimers, CountdownsFollowFixedStepGameTimeAndFreezeAtTimeScaleZero) {
    TimeFixture t;
    // A zero interval updates countdowns finely enough for the 0.05 s tolerance below; the test on
    // the default interval at the end has to allow more than a second.
    t.info.SetTimerUpdateInterval(0);
    TimeController& time = t.Start();
    Counter expired;
    time.ListenTimerExpire("delivery", expired.Reaction(), false);
    time.SetTimer("delivery", Seconds(3), false);
    t.f.RunFor(1.5);
    t.f.loop.GetTime().SetTimeScale(0);
    t.f.RunFor(10);
    EXPECT_NEAR(Remaining(time, "delivery"), 1.5, 0.05);
    t.f.loop.GetTime().SetTimeScale(1);
    // Game time so far is 1.5 s plus these 1.4 s, or 2.9 of 3 s. The next 0.2 s pass the end, and
    // the 10 s at time scale zero add nothing.
    t.f.RunFor(1.4);
    EXPECT_EQ(expired.calls, 0);
    t.f.RunFor(0.2);
    EXPECT_EQ(expired.calls, 1);
    EXPECT_EQ(Remaining(time, "delivery"), -1);

    time.SetNonSyncTimeScale(2);
    time.SetTimer("delivery", Seconds(3), false);
    // At double pace the 3 s are over after 1.5 s.
    t.f.RunFor(1.6);
    EXPECT_EQ(expired.calls, 2) << "the countdowns' own scale doubles their pace";
}

TEST(TimeControllerTimers, ChangingOtherTimersDoesNotLoseCountedTime) {
    TimeFixture t;
    TimeController& time = t.StartSynchronized();
    Counter expired;
    time.ListenTimerExpire("gift", expired.Reaction(), false);
    time.SetTimer("gift", Seconds(3), false);
    // Eighteen passes give 4.5 s for a 3 s countdown. Setting "other" alternates between a saved
    // timer and a countdown, so both loops are restarted; if a restart dropped the time counted
    // since the last update, "gift" would fall behind and not expire in time.
    for (int i = 0; i < 18 && expired.calls == 0; ++i) {
        t.f.RunFor(0.25);
        time.SetTimer("other", Seconds(100), i % 2 == 0, TimerOverride::Max);
    }
    EXPECT_EQ(expired.calls, 1) << "restarting the loops every 0.25 s keeps counting";
}

TEST(TimeControllerTimers, ACountdownSetAgainInItsOwnExpiryStaysSet) {
    TimeFixture t;
    t.info.SetTimerUpdateInterval(0);
    TimeController& time = t.Start();
    int expiries = 0;
    double foundInside = 0;
    time.ListenTimerExpire(
        "gift",
        [&] {
            ++expiries;
            foundInside = Remaining(time, "gift");
            // Only the first expiry sets the countdown again, so the second one ends the chain.
            if (expiries == 1) time.SetTimer("gift", Seconds(2), false);
        },
        false);
    time.SetTimer("gift", Seconds(1), false);
    t.f.RunFor(1.1);
    ASSERT_EQ(expiries, 1);
    EXPECT_GT(foundInside, 0) << "the countdown is still found inside its reactions";
    // The default override keeps the shorter time, yet the full 2 s apply: a countdown that is
    // expiring is replaced, not combined. Clearing it after its reactions must also spare the new
    // one.
    EXPECT_NEAR(Remaining(time, "gift"), 1.9, 0.05) << "set again for 2 s, 0.1 s ago";
    t.f.RunFor(2.1);
    EXPECT_EQ(expiries, 2);
    EXPECT_EQ(Remaining(time, "gift"), -1);
}

TEST(TimeControllerTimers, ReactionsRunFromASnapshotAndAFailureStopsNoOther) {
    engine::ScopedCapture log;
    TimeFixture t;
    TimeController& time = t.StartSynchronized();
    Counter once;
    Counter always;
    Counter addedDuringCall;
    Counter forgotten;
    // The throwing reaction is registered first, so the calls counted below prove that the ones
    // after it still run.
    time.ListenTimerStart(
        "a", [] { throw std::runtime_error("broken reaction"); }, false, false);
    time.ListenTimerStart("a", once.Reaction(), true, false);
    time.ListenTimerStart(
        "a",
        [&] {
            always.Hit();
            // The list of reactions grows while it is being called. The snapshot keeps this
            // addition out of the current round, and the guard adds it just once.
            if (always.calls == 1) time.ListenTimerStart("a", addedDuringCall.Reaction(), false, false);
        },
        false, false);
    time.ListenTimerStart("a", forgotten.Reaction(), false, false);

    time.SetTimer("a", Seconds(5), true);
    EXPECT_EQ(once.calls, 1);
    EXPECT_EQ(always.calls, 1);
    EXPECT_EQ(addedDuringCall.calls, 0) << "added during the call: called from the next one";
    EXPECT_EQ(log->Count(LogLevel::Exception, "broken reaction"), 1u);

    // The key is built afresh from the same method and object, so the earlier registration need
    // not be stored.
    time.ForgetTimerStart("a", TimeController::Reaction::Of<&Counter::Hit>(forgotten).key);
    time.SetTimer("a", Seconds(5), true);
    EXPECT_EQ(once.calls, 1) << "a once reaction leaves after its call";
    EXPECT_EQ(always.calls, 2);
    EXPECT_EQ(addedDuringCall.calls, 1);
    EXPECT_EQ(forgotten.calls, 1);

    Counter instant;
    // The instant call is on when the last flag is left out, and "a" is still running from the set
    // above.
    time.ListenTimerStart("a", instant.Reaction(), false);
    EXPECT_EQ(instant.calls, 1) << "a running saved timer starts a new listener at once";
}

TEST(TimeControllerTimers, RemainReactionsAreToldTheRemainingTime) {
    TimeFixture t;
    TimeController& time = t.StartSynchronized();
    time.SetTimer("saved", Seconds(20), true);
    time.SetTimer("countdown", Seconds(8), false);
    std::vector<double> saved;
    std::vector<double> countdown;
    // The first entry in each list comes from the instant call made while listening, before any
    // frame has run.
    time.ListenTimerRemain("saved", [&](TimeSpan r) { saved.push_back(r.TotalSeconds()); });
    time.ListenTimerRemain("countdown", [&](TimeSpan r) { countdown.push_back(r.TotalSeconds()); });
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_DOUBLE_EQ(saved[0], 20);
    ASSERT_EQ(countdown.size(), 1u);
    EXPECT_EQ(countdown[0], 0) << "the instant call looks only at saved timers";
    t.f.RunFor(3.05);
    // The instant call plus about one report per second over 3.05 s gives at least three.
    ASSERT_GE(saved.size(), 3u);
    EXPECT_NEAR(saved.back(), 17, 0.1);
    // The true rest is 4.95 s, but the last report can be up to one update old, so the range runs
    // from 4.95 to 7.05 s.
    EXPECT_NEAR(countdown.back(), 6, 1.05);
}
