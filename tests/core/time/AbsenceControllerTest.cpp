/*
 * Runs the absence controller on a simulated game loop and a local time server, and checks how
 * time spent without focus is measured, clamped and published. The fixture synchronizes the clock
 * first, builds the controller on a shared state and collects what it publishes, so a test needs
 * only to switch presence on and call Away. Presence has to come first, because focus changes are
 * followed only while present. Two tests build the parts by hand, since they have to begin on a
 * clock that is not synchronized.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "TimeFixture.h"
#include "core/time/AbsenceController.h"
#include "core/time/AbsenceState.h"
#include "core/time/TimeUtility.h"
#include "engine/log/ScopedCapture.h"
#include "engine/text/TimeSpan.h"

using namespace bw;
using namespace bw::test;
using bw::engine::DateTime;
using bw::engine::LogLevel;
using bw::engine::TimeSpan;

namespace {

TimeSpan Seconds(double s) {
    return TimeSpan::FromSeconds(s);
}

// A location's absence on a clock synchronized at 1970-01-02.
struct AbsenceFixture {
    // The order of these members matters: the controller takes the state, the clock and the
    // application from those above it, and the subscription needs the controller and the list to
    // exist.
    TimeFixture t;
    AbsenceState state;
    TimeController& time = t.StartSynchronized();
    AbsenceController absence{state, time, t.f.loop.Application()};
    std::vector<Absence> published;
    engine::Subscription listening =
        absence.Absence().OnChanged().Subscribe([this](const Absence& a) { published.push_back(a); });

    // Focus is back before this returns, so a test can read the finished measure on its next line.
    void Away(double seconds) {
        t.f.loop.Application().SetFocus(false);
        t.f.RunFor(seconds, 0.5);
        t.f.loop.Application().SetFocus(true);
    }
};

}  // namespace

TEST(AbsenceController, ANewSaveBeforeSynchronizationIsNeverChecked) {
    engine::ScopedCapture log;
    TimeFixture t;
    t.Answer("soon");
    TimeController& time = t.Start();
    AbsenceState state;
    AbsenceController absence(state, time, t.f.loop.Application());
    EXPECT_EQ(state.CheckTime.Value(), DateTime()) << "the frozen clock of a new save";
    absence.Absence().SetValue({DateTime(), Seconds(1), Seconds(1), false});  // something to change from
    absence.SetPresence(true);
    EXPECT_TRUE(log->Contains(LogLevel::Information, "Absence is never checked before"));
    const Absence& published = absence.Absence().Value();
    // Both values differ from the seeded one-second, unverified absence, so they can only come
    // from a result published by the check.
    EXPECT_EQ(published.Duration, TimeSpan::Zero());
    EXPECT_TRUE(published.IsVerified);
}

TEST(AbsenceController, TheBoundsClampTheMeasuredTime) {
    struct Case {
        const char* name;
        double away;
        double max;
        double expected;
        const char* logged;
    };
    // A max of -1 leaves the default maximum in place. In the last case 18000 s are measured
    // against a limit of 3600 s, so Duration is cut to 3600 while DurationUnclamped keeps 18000.
    const std::vector<Case> cases = {
        {"below the default minimum of 45 s", 30, -1, 0, "is too small"},
        {"within the bounds", 120, -1, 120, "Current controller Absence is changed to"},
        {"above the maximum", 5 * 3600, 3600, 3600, "exceeds limit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::ScopedCapture log;
        AbsenceFixture a;
        if (c.max > 0) a.absence.SetDurationMax(Seconds(c.max), false);
        a.absence.SetPresence(true);
        a.Away(c.away);
        const Absence& last = a.absence.Absence().Value();
        EXPECT_DOUBLE_EQ(last.Duration.TotalSeconds(), c.expected);
        EXPECT_DOUBLE_EQ(last.DurationUnclamped.TotalSeconds(), c.away);
        EXPECT_EQ(last.IsAny(), c.expected > 0);
        EXPECT_TRUE(last.IsVerified);
        // Synchronizing takes no clock time, so the stay begins exactly at the server's answer.
        EXPECT_EQ(last.Begin, TimeFixture::Utc(1970, 1, 2));
        EXPECT_TRUE(log->Contains(LogLevel::Information, c.logged));
        // Only the upper limit acts here: the 30 s stay still gives 30, although its Duration is
        // 0.
        EXPECT_EQ(a.absence.DurationClamped().TotalSeconds(), c.max > 0 ? c.max : c.away);
    }
}

TEST(AbsenceController, StaysAwayAfterAResetAddUp) {
    AbsenceFixture a;
    a.absence.SetPresence(true);
    a.t.f.RunFor(100, 0.5);
    a.absence.Reset();
    EXPECT_EQ(a.absence.Absence().Value().Duration, TimeSpan::Zero());
    a.t.f.RunFor(30, 0.5);
    a.Away(600);  // the first loss of focus after the reset starts the count
    EXPECT_DOUBLE_EQ(a.absence.Absence().Value().Duration.TotalSeconds(), 600);
    a.t.f.RunFor(20, 0.5);
    a.Away(600);  // the reset is used up: the second stay adds to the first
    // The count still runs from the first loss of focus, so the 20 s spent present in between are
    // included: 600 + 20 + 600.
    EXPECT_DOUBLE_EQ(a.absence.Absence().Value().Duration.TotalSeconds(), 1220);
    EXPECT_DOUBLE_EQ(a.absence.FocusLossTime().TotalSeconds(), 600);
}

TEST(AbsenceController, ForceIgnoresTheBoundsAndPresenceEndsTheCount) {
    AbsenceFixture a;
    a.absence.SetDurationMax(Seconds(3600), false);
    a.absence.Force(Seconds(7200));
    EXPECT_DOUBLE_EQ(a.absence.Absence().Value().Duration.TotalSeconds(), 7200);
    // A forced absence is also written to the state, as a check time two hours before now.
    EXPECT_EQ(a.state.CheckTime.Value(), a.time.Now() - Seconds(7200));

    a.absence.SetPresence(true);
    a.absence.SetPresence(true);
    EXPECT_EQ(a.t.f.loop.Application().OnFocusChanged.Count(), 1u) << "present twice listens once";
    a.t.f.RunFor(10, 0.5);
    a.absence.SetPresence(false);
    EXPECT_EQ(a.state.CheckTime.Value(), a.time.Now());
    EXPECT_EQ(a.t.f.loop.Application().OnFocusChanged.Count(), 0u);
    const size_t before = a.published.size();
    a.Away(100);
    EXPECT_EQ(a.published.size(), before) << "nothing is published while absent";
}

TEST(AbsenceController, AMeasureOnTheDeviceClockIsRepeatedOnceTheClockSynchronizes) {
    engine::ScopedCapture log;
    TimeFixture t;
    t.info.SetRetryDelay(3, 3);
    t.Answer("soon");
    TimeController& time = t.Start();
    ASSERT_TRUE(t.Settle([&] { return log->Contains(LogLevel::Warning, "is not a number"); }));
    AbsenceState state;
    // The clock has no answer yet, so the hour is measured against the device clock and stays
    // unverified.
    state.CheckTime.SetValue(DateTime::UtcNow() - Seconds(3600));
    AbsenceController absence(state, time, t.f.loop.Application());
    absence.SetPresence(true);
    EXPECT_FALSE(absence.Absence().Value().IsVerified);
    EXPECT_NEAR(absence.Absence().Value().Duration.TotalSeconds(), 3600, 5);

    // The server now gives the device's own time, so the repeated measure is again about an hour
    // and only its verification changes.
    t.Answer(std::to_string(static_cast<long long>(TimeUtility::ToEpoch(DateTime::UtcNow()))));
    t.f.RunFor(3.1);
    ASSERT_TRUE(t.Settle([&] { return time.IsSynchronized(); }));
    EXPECT_TRUE(absence.Absence().Value().IsVerified);
    EXPECT_NEAR(absence.Absence().Value().Duration.TotalSeconds(), 3600, 5);
}
