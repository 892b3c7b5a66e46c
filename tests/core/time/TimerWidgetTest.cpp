/*
 * Runs a countdown widget against a synchronized clock and reads what it writes to its text. The
 * time controller holds the timers by id; the widget listens to one id, formats the remaining
 * time, and on expiry hands the text over to the localized label on its node. Both write to the
 * same text component, so the label has to be disabled while the time is shown. After the widget
 * is added, the tests move frames and time through the fixture's loop.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TimeFixture.h"
#include "core/time/Timer.h"
#include "engine/render/FontLibrary.h"
#include "engine/text/TimeSpan.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiNode.h"
#include "engine/ui/UiRoot.h"
#include "framework/localization/LocalizeText.h"
#include "support/LocalizationFixture.h"

using namespace bw;
using namespace bw::test;
using bw::engine::TimeSpan;

namespace {

TimeSpan Seconds(double s) {
    return TimeSpan::FromSeconds(s);
}

// A timer widget on a screen whose UI updates every frame, over a synchronized clock; its text carries a
// localized "ready" label.
struct TimerScreen {
    LocalizationFixture localization;
    TimeFixture t;
    // The members depend on declaration order: the clock starts before the nodes exist, and the
    // loop subscription comes last, so it is dropped first and no frame can reach a root that is
    // already destroyed.
    TimeController& time = t.StartSynchronized();
    engine::FontLibrary fonts;
    engine::UiRoot root{fonts};
    engine::UiNode& node = root.AddCanvas("Screen").AddChild("Timer");
    engine::Text& text = node.AddComponent<engine::Text>();
    LocalizeText& ready = node.AddComponent<LocalizeText>();
    engine::Subscription ui = t.f.loop.Add(engine::Phase::Update, [this] { root.Update(1.0 / 60); });

    TimerScreen() {
        localization.StartGeneral(std::string(UnitWords) + "timer_ready\tReady!\tГотово!\n");
        ready.SetID("timer_ready");
    }
    Timer& AddTimer(const std::string& id, Timer::TimeFormat format) {
        Timer& timer = node.AddComponent<Timer>(time, format);
        timer.SetTimerId(id);
        // A frame of length zero gives the widget its update without using up the timer.
        t.f.Frame(0);
        return timer;
    }
};

}  // namespace

TEST(TimerWidget, ColonedShowsWholeHoursMinutesAndSeconds) {
    // Fractions are dropped, so 59.9 s still reads 00:00:59, and hours run past two digits instead
    // of turning into days, as with 100 h.
    const struct {
        double seconds;
        const char* expected;
    } cases[] = {
        {3725, "01:02:05"}, {100 * 3600, "100:00:00"}, {59, "00:00:59"}, {0, "00:00:00"}, {59.9, "00:00:59"}};
    for (const auto& c : cases) EXPECT_EQ(Timer::Coloned(Seconds(c.seconds)), c.expected) << c.seconds;
}

TEST(TimerWidget, AnIdWithoutARunningTimerShowsZeroAtOnce) {
    const struct {
        Timer::TimeFormat format;
        const char* expected;
    } cases[] = {{Timer::TimeFormat::Coloned, "00:00:00"},
                 {Timer::TimeFormat::Localized, "0s"},
                 {Timer::TimeFormat::Localized1, "0s"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.format));
        TimerScreen s;
        Timer& timer = s.AddTimer("nothing", c.format);
        EXPECT_EQ(s.text.GetText(), c.expected);
        EXPECT_TRUE(timer.IsActive().Value());
        EXPECT_FALSE(s.ready.IsEnabled()) << "the label does not write over the time";
    }
}

TEST(TimerWidget, FollowsTheRemainingTimeInEachFormat) {
    const struct {
        Timer::TimeFormat format;
        const char* atStart;
        const char* aSecondLater;
    } cases[] = {{Timer::TimeFormat::Coloned, "01:02:05", "01:02:04"},
                 {Timer::TimeFormat::Localized, "1h 2m 5s", "1h 2m 4s"},
                 {Timer::TimeFormat::Localized1, "1h", "1h"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.format));
        TimerScreen s;
        // 3725.5 s shows as 1h 2m 5s. The update one second later sees about 3724.5 s, so small
        // frame errors cannot tip the whole second either way.
        s.time.SetTimer("research", Seconds(3725.5), true);  // half a second from each edge
        s.AddTimer("research", c.format);
        EXPECT_EQ(s.text.GetText(), c.atStart);
        s.t.f.RunFor(1.5);  // told once a second
        EXPECT_EQ(s.text.GetText(), c.aSecondLater);
    }
}

TEST(TimerWidget, TheExpiryShowsTheLabelAndALaterTimerShowsAgain) {
    TimerScreen s;
    s.t.info.SetTimerUpdateInterval(0);  // told every frame
    s.time.SetTimer("gift", Seconds(3.5), false);
    Timer& timer = s.AddTimer("gift", Timer::TimeFormat::Coloned);
    int expired = 0;
    auto counting = timer.OnExpire().Subscribe([&] { ++expired; });
    s.t.f.RunFor(1.1);
    EXPECT_EQ(s.text.GetText(), "00:00:02");
    EXPECT_TRUE(timer.IsActive().Value());

    // After 1.1 s there were 2.4 s left, shown as 2. Another 2.5 s makes 3.6 s in total, just
    // beyond the 3.5 s of the timer.
    s.t.f.RunFor(2.5);
    EXPECT_EQ(expired, 1);
    EXPECT_FALSE(timer.IsActive().Value());
    EXPECT_TRUE(s.ready.IsEnabled());
    EXPECT_EQ(s.text.GetText(), "Ready!");

    s.time.SetTimer("gift", Seconds(60.5), true);
    s.t.f.RunFor(1.1);
    EXPECT_EQ(s.text.GetText(), "00:00:59") << "still listening after the expiry";
    EXPECT_FALSE(timer.IsActive().Value()) << "inactive until enabled again or given an id";
}

TEST(TimerWidget, DisablingEndsTheDisplayAndRaisesTheExpiry) {
    TimerScreen s;
    s.time.SetTimer("research", Seconds(100), true);
    Timer& timer = s.AddTimer("research", Timer::TimeFormat::Coloned);
    int expired = 0;
    auto counting = timer.OnExpire().Subscribe([&] { ++expired; });
    timer.SetEnabled(false);
    s.t.f.Frames(2);  // the label redraws in the frame after it was enabled again
    EXPECT_EQ(expired, 1);
    EXPECT_FALSE(timer.IsActive().Value());
    EXPECT_EQ(s.text.GetText(), "Ready!");
    s.t.f.RunFor(2);
    EXPECT_EQ(s.text.GetText(), "Ready!") << "no longer told the remaining time";

    timer.SetEnabled(true);
    s.t.f.Frame();
    // The timer kept running while the widget was off: 100 s less 2 s and a few frames is just
    // under 98 s, so 97 whole seconds are shown.
    EXPECT_EQ(s.text.GetText(), "00:01:37");
    EXPECT_TRUE(timer.IsActive().Value());
    // Nothing runs under this id, so the display falls to zero in the same call.
    timer.SetTimerId("other");
    EXPECT_EQ(expired, 2) << "a new id stops the old listening first";
    EXPECT_EQ(s.text.GetText(), "00:00:00");
}

TEST(TimerWidget, ADestroyedWidgetIsNoLongerCalled) {
    TimerScreen s;
    s.time.SetTimer("research", Seconds(100), true);
    engine::UiNode& inner = s.node.AddChild("Inner");
    engine::Text& innerText = inner.AddComponent<engine::Text>();
    Timer& timer = inner.AddComponent<Timer>(s.time, Timer::TimeFormat::Coloned, &innerText);
    timer.SetTimerId("research");
    s.t.f.Frame(0);
    EXPECT_EQ(innerText.GetText(), "00:01:40");
    s.node.RemoveChild(inner);  // without being disabled first
    s.t.f.RunFor(2.1);
    // Sum adds to what is left, and 100 - 2.1 - 200 is below zero, so the timer expires in the
    // next frames. A listener left behind by the widget would be called here.
    s.time.SetTimer("research", Seconds(-200), true, TimerOverride::Sum);
    s.t.f.Frames(3);
    TimeSpan left;
    EXPECT_FALSE(s.time.TryGetTimer("research", left)) << "expired without reaching the destroyed widget";
}
