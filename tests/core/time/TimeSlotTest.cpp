/*
 * Checks the saved timers' order and the shaping of the time settings directly on the data types,
 * without a loop, server or controller. The timer test is one running sequence in which each step
 * builds on the ends left by the one before, so a changed line shifts the expectations after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/time/TimeInfo.h"
#include "core/time/TimeSlot.h"
#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"

using namespace bw;
using bw::engine::DateTime;
using bw::engine::TimeSpan;

namespace {

DateTime At(int second) {
    return DateTime(2024, 1, 1, 0, 0, second, bw::engine::DateTimeKind::Utc);
}

// The ids come in the slot's own iteration order, so comparing them checks the sorting itself.
std::vector<std::string> Order(const TimeSlot& slot) {
    std::vector<std::string> ids;
    for (const auto& timer : slot.Timers()) ids.push_back(timer->Id);
    return ids;
}

}  // namespace

TEST(TimeSlot, TimersStaySortedByTheirEnd) {
    TimeSlot slot;
    int added = 0;
    auto counting = slot.OnTimerAdded().Subscribe([&](const TimeSlot::Timer&) { ++added; });
    slot.AddTimer("b", At(20), false);
    slot.AddTimer("a", At(10), false);
    slot.AddTimer("c", At(30), false);
    EXPECT_EQ(Order(slot), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(added, 3);

    slot.AddTimer("a", At(25), false);  // later: the earlier end stays
    EXPECT_EQ(slot.TryGet("a")->Time.Value(), At(10));
    slot.AddTimer("a", At(25), true);  // the later end wins
    EXPECT_EQ(Order(slot), (std::vector<std::string>{"b", "a", "c"}));
    // "c" ended at 30 s and now ends at 5 s, ahead of "b" at 20 s. The start time At(0) is ignored
    // for an existing id; for the new "d" below it is the base, giving 40 + 5.
    slot.AddTimer("c", At(0), TimeSpan::FromSeconds(-25));  // moves an existing end by the duration
    EXPECT_EQ(Order(slot), (std::vector<std::string>{"c", "b", "a"}));
    slot.AddTimer("d", At(40), TimeSpan::FromSeconds(5));
    EXPECT_EQ(slot.TryGet("d")->Time.Value(), At(45));
    EXPECT_EQ(added, 4) << "an existing id is changed, not added again";

    // The first timer is the one with the earliest end, here "c".
    slot.RemoveFirstTimer();
    EXPECT_EQ(slot.TryGet("c"), nullptr);
    EXPECT_TRUE(slot.TryRemoveTimer("a"));
    EXPECT_FALSE(slot.TryRemoveTimer("a"));
    EXPECT_EQ(Order(slot), (std::vector<std::string>{"b", "d"}));
}

TEST(TimeInfo, SettingsAreBroughtIntoShape) {
    TimeInfo info;
    // One unit of the period stands for 120 s, so 30 units make a full hour and a share of 1.0.
    info.SetSoftIntervalPeriod(30);
    EXPECT_EQ(info.SoftIncomePeriod(), TimeSpan::FromSeconds(3600));
    EXPECT_DOUBLE_EQ(info.PeriodPercentForHour(), 1.0);
    info.SetSoftIntervalPeriod(0.6875);  // 82.5 s rounds to the even 82
    EXPECT_EQ(info.SoftIncomePeriod(), TimeSpan::FromSeconds(82));

    const struct {
        float interval;
        // Fractions of a second are fitted to a whole number of updates per second: 0.3 asks for
        // 3.33 and gets 3, 0.4 asks for 2.5 and gets 2. The very short 0.02 becomes 0, and 2.5 is
        // left as it is.
        float expected;
    } cases[] = {{0.02f, 0}, {0.3f, 1.0f / 3}, {0.4f, 0.5f}, {1.4f, 1}, {2.5f, 2.5f}};
    for (const auto& c : cases) {
        info.SetTimerUpdateInterval(c.interval);
        info.Validate();
        EXPECT_FLOAT_EQ(info.TimerUpdateInterval(), c.expected) << c.interval;
    }

    // The slash at the end of the base address must not be doubled in the result.
    info.UseServices("http://127.0.0.1:8123/");
    EXPECT_EQ(info.UrlUnixTime(), "http://127.0.0.1:8123/timestamp.php");
    EXPECT_EQ(info.IgnoreBankDuration(), TimeSpan::FromSeconds(45));
}
