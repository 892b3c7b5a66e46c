/*
 * Drives WeatherController with a hand-moved time and hand-raised job events. A job start is the
 * moment at which a weather may begin, and FixedTick is where a running one ends. The fixture's
 * controllers share one clock, one activity flag and one current time, and what they report is
 * gathered in a single list of key and on/off pairs. The tests read that list to check duration,
 * interval, hidden locations and the random draw.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/messages/BroadcastMessenger.h"
#include "core/time/TimeInfo.h"
#include "data/locations/LocationTimeSlot.h"
#include "data/schedule/ScheduleInfo.h"
#include "data/schedule/WeatherInfo.h"
#include "engine/core/Random.h"
#include "logic/modules/ModulesTreeFixture.h"
#include "logic/schedule/ScheduleController.h"
#include "logic/schedule/WeatherController.h"
#include "logic/units/LocationActivity.h"

namespace bw {
namespace {

using engine::DateTime;
using engine::TimeSpan;

// The fixture's weather: the town has Rain (probability 0.5) and Snow (1), both lasting exactly 5 s, at least
// 60 s apart; the hill's Fog may never start (isOnlyOne off).
class WeatherControllerTest : public test::ModulesTreeFixture {
protected:
    // Builds a controller for the named location, or for none if the name is null, and records its
    // state changes. Controllers stay alive until the fixture ends, so those made earlier in a
    // test still hear later job starts. They are held by unique_ptr, which keeps the returned
    // reference valid when the vector grows.
    WeatherController& Weather(const char* location) {
        auto& weather = *weathers.emplace_back(std::make_unique<WeatherController>(
            *info, location ? Location(location) : nullptr, clock, shown, [this] { return now; }));
        subscriptions.push_back(weather.OnWeatherState.Subscribe(
            [this](const std::string& key, bool on) { states.emplace_back(key, on); }));
        return weather;
    }
    // Raises the clock's event directly, with the same job each time; the clock itself is not
    // ticked.
    void JobStarts() { clock.OnJobStarted.Raise(job); }
    // Only moves the time. A controller reacts to it at its next FixedTick or job start.
    void Pass(double seconds) { now = now + TimeSpan::FromSeconds(seconds); }

    std::shared_ptr<ScheduleInfo> schedule = assets.Load<ScheduleInfo>("Game/Data/Schedule/ScheduleInfo");
    std::shared_ptr<WeatherInfo> info = assets.Load<WeatherInfo>("Game/Data/Weather/WeatherInfo");
    LocationTimeSlot timeSlot;
    TimeInfo timeInfo;
    BroadcastMessenger<GameMessage> messages;
    ScheduleController clock{*schedule, timeSlot, Location("Town"), timeInfo, tree->RootModule(),
                             messages,  0.02f};
    JobController job{*schedule->Schedules().front()};
    test::LocationActivity shown;
    DateTime now = DateTime(2026, 5, 1, 12, 0, 0);
    // The list is declared before the controllers and their subscriptions, so it is destroyed
    // after them and their handlers never outlive it.
    std::vector<std::pair<std::string, bool>> states;
    std::vector<std::unique_ptr<WeatherController>> weathers;
    std::vector<engine::Subscription> subscriptions;
};

TEST_F(WeatherControllerTest, AWeatherStartsOnAJobEndsAfterItsDurationAndWaitsItsInterval) {
    auto& weather = Weather("Town");
    engine::Random::Seed(7);
    JobStarts();
    ASSERT_EQ(states.size(), 1u);
    const std::string key = states[0].first;
    EXPECT_TRUE(key == "Rain" || key == "Snow") << key;
    EXPECT_TRUE(states[0].second);

    JobStarts();  // one weather at a time
    Pass(4.9);
    weather.FixedTick();
    EXPECT_EQ(states.size(), 1u);
    // 4.9 + 0.1 reaches the 5 s duration, and a weather ends at exactly that moment, not after it.
    Pass(0.1);
    weather.FixedTick();
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[1], std::make_pair(key, false));
    EXPECT_TRUE(weather.ActiveWeathers().empty());

    Pass(50);  // 55 s after the start
    JobStarts();
    EXPECT_EQ(states.size(), 2u);
    // Now 60 s after the start but only 55 s after the end, so the interval is counted from start
    // to start.
    Pass(5);
    JobStarts();
    EXPECT_EQ(states.size(), 3u);
}

TEST_F(WeatherControllerTest, NoWeatherWithoutDataOnAHiddenLocationOrWhereItMayNotStart) {
    // The cast gives both list elements the type const char*; a bare nullptr beside a string
    // literal would leave the list's type undeducible.
    for (const char* location : {static_cast<const char*>(nullptr), "Hill"}) {
        auto& weather = Weather(location);
        for (int i = 0; i < 20; ++i) {
            JobStarts();
            // 100 s is longer than the 60 s interval, so a wait between weathers cannot be what
            // keeps the list empty.
            Pass(100);
            weather.FixedTick();
        }
    }
    shown.active = false;
    auto& hidden = Weather("Town");
    JobStarts();
    EXPECT_TRUE(states.empty());

    // A hidden location keeps its weather until it is shown again.
    shown.active = true;
    JobStarts();
    ASSERT_EQ(states.size(), 1u);
    shown.active = false;
    // 10 s is past the 5 s duration, yet the tick on the hidden location changes nothing. The
    // first tick after it is shown ends the weather.
    Pass(10);
    hidden.FixedTick();
    EXPECT_EQ(states.size(), 1u);
    shown.active = true;
    hidden.FixedTick();
    EXPECT_EQ(states.size(), 2u);
}

// With every probability at 0 a weather starts only on a draw of exactly 0 (the first draw after the
// seed 5322908 is 0, after 7 it is not).
TEST_F(WeatherControllerTest, WithAllProbabilitiesZeroOnlyADrawOfExactlyZeroStartsAWeather) {
    // The controller is given the same info object, so the probabilities are changed in place,
    // before it is built.
    auto* town = const_cast<LocationWeatherData*>(info->TryGet(Location("Town")));
    ASSERT_NE(town, nullptr);
    for (WeatherData& weather : town->weathers) weather.probability = 0;
    auto& weather = Weather("Town");
    engine::Random::Seed(7);
    JobStarts();
    EXPECT_TRUE(states.empty());
    engine::Random::Seed(5322908);
    // No time has passed since the failed draw, so a draw that starts nothing does not begin the
    // 60 s wait. A draw equal to the probability counts: 0 against 0 starts a weather.
    JobStarts();
    ASSERT_EQ(states.size(), 1u);
    EXPECT_EQ(states[0], std::make_pair(town->weathers.front().key, true)) << "the first of the list";
    EXPECT_EQ(weather.ActiveWeathers().size(), 1u);
}

}  // namespace
}  // namespace bw
