// The day's schedule screen of the first clinic held open over 24 jobs, one an hour: one clock minute moves
// the HUD's clock and the running job's progress and, on the hour, finishes one job and starts the next
// (an entry restyled and moved to the end of the list). The baseline runs the same frames, the game's and
// the screens' layout, with the screen open and the clock standing, so the ratio is what one clock minute
// adds to a frame of the screen at rest; the bound of 3 keeps a minute's work to the entries that change,
// not a pass over the list.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "support/RatioCheck.h"
#include "ui/clinic/schedule/ScheduleFixture.h"

namespace {

using namespace bw;

constexpr int Jobs = 24;

struct ScheduleScreen : test::ScheduleFixture {
    void TestBody() override {}

    ScheduleScreen() {
        const char* kinds[] = {"Breakfast", "Pharmacy", "Therapist",    "Lunch", "Visiting",
                               "Exit",      "Dinner",   "FatalRemoval", "Sleep", "Isolation"};
        std::vector<std::vector<std::string>> day;
        for (int hour = 0; hour < Jobs; ++hour) {
            char begin[8];
            char end[8];
            std::snprintf(begin, sizeof begin, "%02d:00", hour);
            std::snprintf(end, sizeof end, "%02d:59", hour);
            day.push_back({kinds[hour % 10], begin, end});
        }
        UseDay(day);
        Start("06:30");
        Tap("Schedule");
        frames.RunFor(0.5);
    }
    size_t Entries() { return Screen() ? Screen()->Entries().size() : 0; }
    // One clock minute: the clock moves, and the frame (the game's, then the screens' layout) lets the
    // jobs, the clock and the screen follow.
    void Minute() {
        Clock().Skip(engine::TimeSpan::FromMinutes(1));
        Rest();
    }
    void Rest() {
        frames.Frame();
        screen.ui.Update(1.0f / 60);
    }
};

void BM_ScheduleScreenOverAClockMinute(benchmark::State& state) {
    ScheduleScreen screen;
    state.counters["entries"] = static_cast<double>(screen.Entries());
    for (auto _ : state) screen.Minute();
}
BENCHMARK(BM_ScheduleScreenOverAClockMinute);

void BM_ScheduleScreenAtRest(benchmark::State& state) {
    ScheduleScreen screen;
    for (auto _ : state) screen.Rest();
}
BENCHMARK(BM_ScheduleScreenAtRest);

}  // namespace

int main(int argc, char** argv) {
    return bw::bench::RunWithRatioChecks(
        argc, argv, {{"BM_ScheduleScreenOverAClockMinute", "BM_ScheduleScreenAtRest", 3}});
}
