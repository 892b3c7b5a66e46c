/*
 * Follows the game clock from its first request to the session end it saves: how an answer becomes
 * the current time, what Now() gives without one, which answers are refused and when the next
 * request goes out. Slot values and server replies are set before Start(), because the constructor
 * already reads the slot and begins asking. Settle() waits for the network with frames of no clock
 * time, so neither the clock nor the retry waits move meanwhile. RunFor() then advances the manual
 * clock by known amounts, which is what allows exact comparisons.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TimeFixture.h"
#include "core/time/TimeUtility.h"
#include "engine/log/ScopedCapture.h"
#include "engine/text/TimeSpan.h"

using namespace bw;
using namespace bw::test;
using bw::engine::DateTime;
using bw::engine::DateTimeKind;
using bw::engine::LogLevel;
using bw::engine::TimeSpan;

TEST(TimeControllerClock, NowIsTheServerTimePlusRealTimeSinceTheAnswer) {
    struct Case {
        const char* answer;
        DateTime expected;
    };
    // Exponents and fractions are accepted: 8.64e4 is the same second as 86400, and the .25
    // survives as 250 ms.
    const std::vector<Case> cases = {
        {"86400", TimeFixture::Utc(1970, 1, 2)},
        {"8.64e4", TimeFixture::Utc(1970, 1, 2)},
        {"86400.25", TimeFixture::Utc(1970, 1, 2).AddMilliseconds(250)},
        {"1700000000", TimeUtility::FromEpoch(1700000000)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        TimeFixture t;
        std::vector<DateTime> synchronized;
        t.Answer(c.answer);
        TimeController& time = t.Start();
        // Start() runs no frame, so the answer cannot be delivered before this subscription
        // exists.
        auto subscription =
            time.OnSynchronized().Subscribe([&](const DateTime& now) { synchronized.push_back(now); });
        ASSERT_TRUE(t.Settle([&] { return time.IsSynchronized(); }));
        EXPECT_EQ(time.Now(), c.expected);
        EXPECT_EQ(time.Now().Kind(), DateTimeKind::Utc);
        ASSERT_EQ(synchronized.size(), 1u);
        EXPECT_EQ(synchronized[0], c.expected);

        t.f.RunFor(2.5);
        EXPECT_EQ(time.Now(), c.expected.AddSeconds(2.5));
        t.f.loop.GetTime().SetTimeScale(0);
        t.f.RunFor(1);
        // The 2.5 s at normal speed and the 1 s at time scale zero both count, giving 3.5 s.
        EXPECT_EQ(time.Now(), c.expected.AddSeconds(3.5)) << "game time scale does not touch the clock";
    }
}

TEST(TimeControllerClock, BeforeTheFirstAnswerTheSavedSessionEndStandsStill) {
    TimeFixture t;
    const DateTime lastEnd = TimeFixture::Utc(2024, 3, 1, 12, 0, 0);
    t.slot->LastSessionEndTime.SetValue(lastEnd);
    t.services.SwitchReply("/timestamp.php", {{"status", "503"}});
    TimeController& time = t.Start();
    EXPECT_EQ(time.Now(), lastEnd) << "set before the constructor returns";
    t.f.RunFor(20);
    EXPECT_FALSE(time.IsSynchronized());
    EXPECT_EQ(time.Now(), lastEnd);
    EXPECT_EQ(t.slot->LastSessionEndTime.Value(), lastEnd) << "not written while unsynchronized";
}

TEST(TimeControllerClock, ANewSaveStartedOfflineKeepsTheZeroTimeAndTheLocalStart) {
    TimeFixture t;
    t.services.SwitchReply("/timestamp.php", {{"status", "404"}});
    const DateTime before = DateTime::Now();
    TimeController& time = t.Start();
    t.f.RunFor(5);
    EXPECT_EQ(time.Now(), DateTime());
    // Without an answer the first start is stamped from the device clock, and its Local kind marks
    // it as replaceable by the first synchronization.
    EXPECT_EQ(t.slot->FirstSessionStartTime.Value().Kind(), DateTimeKind::Local);
    EXPECT_GE(t.slot->FirstSessionStartTime.Value(), before);
    EXPECT_EQ(t.slot->LastSessionEndTime.Value(), DateTime());
}

TEST(TimeControllerClock, TheFirstSynchronizationReplacesOnlyALocalFirstStart) {
    TimeFixture t;
    t.StartSynchronized("86400");
    EXPECT_EQ(t.slot->FirstSessionStartTime.Value(), TimeFixture::Utc(1970, 1, 2));
    EXPECT_EQ(t.slot->FirstSessionStartTime.Value().Kind(), DateTimeKind::Utc);

    TimeFixture later;
    // This start is of UTC kind and lies before the answer, 1970-01-03, so it is kept.
    later.slot->FirstSessionStartTime.SetValue(TimeFixture::Utc(1970, 1, 1, 12, 0, 0));
    later.StartSynchronized("172800");
    EXPECT_EQ(later.slot->FirstSessionStartTime.Value(), TimeFixture::Utc(1970, 1, 1, 12, 0, 0));
}

TEST(TimeControllerClock, RefusedAnswersAreRetriedWithAGrowingWait) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> reply;
        LogLevel level;
    };
    const std::vector<Case> cases = {
        {"not a number", {{"body", "soon"}}, LogLevel::Warning},
        {"empty", {{"body", ""}}, LogLevel::Warning},
        {"NaN", {{"body", "NaN"}}, LogLevel::Warning},
        {"infinity", {{"body", "Infinity"}}, LogLevel::Warning},
        {"beyond the calendar", {{"body", "1e300"}}, LogLevel::Warning},
        {"before the first session start", {{"body", "3600"}}, LogLevel::Warning},
        {"error status", {{"status", "500"}}, LogLevel::Error},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::ScopedCapture log;
        TimeFixture t;
        t.info.SetRetryDelay(3, 60);
        // The answer 3600 means 01:00 on this day, before the saved start at 12:00, so it is
        // refused. The later answer 86400 lies after both saved times and passes.
        t.slot->FirstSessionStartTime.SetValue(TimeFixture::Utc(1970, 1, 1, 12, 0, 0));
        t.slot->LastSessionEndTime.SetValue(TimeFixture::Utc(1970, 1, 1, 13, 0, 0));
        t.services.SwitchReply("/timestamp.php", c.reply);
        TimeController& time = t.Start();
        // Each failed attempt writes one line at the expected level, so counting lines counts
        // attempts.
        ASSERT_TRUE(t.Settle([&] { return log->Count(c.level, "TimeController: ") == 1; }));
        t.f.RunFor(3.1);
        ASSERT_TRUE(t.Settle([&] { return log->Count(c.level, "TimeController: ") == 2; }))
            << "the second attempt follows 3 s later";
        EXPECT_FALSE(time.IsSynchronized());

        t.Answer("86400");
        // The second failure is followed by a wait of 6 s: 5.8 s stay just short of it, and the
        // further 0.3 s pass it.
        t.f.RunFor(5.8);
        t.Settle([] { return true; });
        EXPECT_FALSE(time.IsSynchronized()) << "the wait doubled to 6 s";
        t.f.RunFor(0.3);
        ASSERT_TRUE(t.Settle([&] { return time.IsSynchronized(); }));
        // The answer may arrive during the last 0.3 s of running, after which the clock already
        // moves, hence the tolerance.
        EXPECT_NEAR((time.Now() - TimeFixture::Utc(1970, 1, 2)).TotalSeconds(), 0, 0.3);
    }
}

TEST(TimeControllerClock, AnEarlyAnswerIsTakenWhileTheFirstStartIsTheDevicesOwn) {
    TimeFixture t;
    // Never synchronized, read back from an encrypted slot file: a device time of UTC kind.
    t.slot->FirstSessionStartTime.SetValue(DateTime::UtcNow());
    TimeController& time = t.StartSynchronized("86400");
    EXPECT_TRUE(time.IsSynchronized()) << "a device clock set ahead must not lock the clock out";
}

TEST(TimeControllerClock, AnUnansweredRequestTimesOutAndIsRetried) {
    engine::ScopedCapture log;
    TimeFixture t;
    // The timeout passes in real time, since Settle() does not move the manual clock. The reply is
    // delayed by 30 s, far beyond these 0.2 s.
    t.info.SetRequestTimeout(0.2);
    t.services.SwitchReply("/timestamp.php", {{"delay", "30"}, {"body", "86400"}});
    TimeController& time = t.Start();
    ASSERT_TRUE(t.Settle([&] { return log->Contains(LogLevel::Error, "TimedOut"); }));
    EXPECT_FALSE(time.IsSynchronized());
    t.services.Reset();
    t.Answer("86400");
    t.f.RunFor(3.1);
    ASSERT_TRUE(t.Settle([&] { return time.IsSynchronized(); }));
}

TEST(TimeControllerClock, TheSessionEndIsSavedOnRealTimeAlsoWhilePaused) {
    TimeFixture t;
    TimeController& time = t.StartSynchronized("86400");
    // One frame is enough for the first save; the next ones follow every 5 s.
    t.f.Frame(0);
    EXPECT_EQ(t.slot->LastSessionEndTime.Value(), time.Now());
    t.f.loop.GetTime().SetTimeScale(0);
    const auto savedAfter = [&] {
        return (t.slot->LastSessionEndTime.Value() - TimeFixture::Utc(1970, 1, 2)).TotalSeconds();
    };
    t.f.RunFor(4.9, 0.05);
    EXPECT_EQ(savedAfter(), 0);
    t.f.RunFor(0.2, 0.05);
    // A save falls on the first frame at or after its mark, so it can be late by one 0.05 s step.
    // The second save can be late by two, which is why its tolerance is doubled.
    EXPECT_NEAR(savedAfter(), 5, 0.051);
    t.f.RunFor(5, 0.05);
    EXPECT_NEAR(savedAfter(), 10, 0.101);
}

TEST(TimeControllerClock, TheRealServerAnswersTheTimeOfDay) {
    TimeFixture t;
    t.Start();
    ASSERT_TRUE(t.Settle([&] { return t.time->IsSynchronized(); }));
    // The game clock stands still while settling and the device clock does not, so the 5 s also
    // have to cover the wait for the answer.
    const TimeSpan off = t.time->Now() - DateTime::UtcNow();
    EXPECT_LT(std::abs(off.TotalSeconds()), 5);
}
