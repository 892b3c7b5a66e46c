#include <benchmark/benchmark.h>

#include <memory>

#include "BuildPaths.h"
#include "core/messages/BroadcastMessenger.h"
#include "core/time/TimeInfo.h"
#include "data/DataTypes.h"
#include "data/locations/LocationLayout.h"
#include "data/locations/LocationSlot.h"
#include "data/locations/LocationTimeSlot.h"
#include "data/messages/GameMessage.h"
#include "data/modules/ModulesInfo.h"
#include "data/params/ParamIds.h"
#include "data/params/ParamsInfo.h"
#include "data/schedule/ScheduleInfo.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Subscription.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/ManualClock.h"
#include "engine/objects/World.h"
#include "engine/reflect/TypeRegistry.h"
#include "foundation/SingletonUtility.h"
#include "logic/locations/ILocationActivity.h"
#include "logic/locations/LocationLayoutLoader.h"
#include "logic/modules/LocationModules.h"
#include "logic/schedule/DayCycleController.h"
#include "logic/schedule/ScheduleController.h"
#include "support/RatioCheck.h"

namespace {

using namespace bw;

constexpr double FixedStep = 0.02;

engine::TypeRegistry& Types() {
    static engine::TypeRegistry& types = []() -> engine::TypeRegistry& {
        DataTypes::Register(engine::TypeRegistry::Shared());
        return engine::TypeRegistry::Shared();
    }();
    return types;
}

class Shown final : public ILocationActivity {
public:
    bool IsActive() const override { return true; }
    Event<bool>& OnActivated() override { return activated; }

private:
    Event<bool> activated;
};

// The shipped first clinic with its module tree from its layout, its schedule and its clock, on a frame
// loop of one fixed step per frame.
struct Clinic {
    engine::ManualClock clock;
    engine::FrameLoop loop{clock};
    engine::AssetDatabase assets{BW_CONTENT_DIR, Types()};
    engine::World world{loop};
    SingletonUtility::Run singletons{world, assets};
    std::shared_ptr<ParamsInfo> params = assets.Load<ParamsInfo>("Game/Data/Params/ParamsInfo");
    std::shared_ptr<ModulesInfo> modules = assets.Load<ModulesInfo>("Game/Data/Modules/ModulesInfo");
    std::shared_ptr<ScheduleInfo> schedule = assets.Load<ScheduleInfo>("Game/Data/Schedule/ScheduleInfo");
    std::shared_ptr<TimeInfo> time = assets.Load<TimeInfo>("Game/Core/TimeInfo");
    std::shared_ptr<LocationLayout> layout =
        assets.Load<LocationLayout>("Game/Data/Locations/TownClinicLayout");
    LocationSlot slot;
    LocationTimeSlot timeSlot;
    LocationModules tree{layout->Location(), slot, *modules, *params, nullptr, nullptr};
    BroadcastMessenger<GameMessage> messages;
    Shown shown;

    Clinic() {
        loop.GetTime().SetFixedDelta(FixedStep);
        LocationLayoutLoader::Load(*layout, tree);
        tree.RootModule().TryAddParam(ParamIds::MoneySoft(), 0);
    }
    // Frames of one fixed step each for one game day of the clock.
    int StepsPerDay() const { return static_cast<int>(86400 / (FixedStep * schedule->TimeSpeed())); }
    void RunDay() {
        const int steps = StepsPerDay();
        for (int i = 0; i < steps; ++i) {
            clock.Advance(FixedStep);
            loop.RunFrame();
        }
    }
};

// The cost to beat: as many frames as a game day has fixed steps, each step with nothing to do.
void BM_EmptyFixedStepsOfADay(benchmark::State& state) {
    Clinic clinic;
    int64_t steps = 0;
    engine::Subscription empty = clinic.loop.Add(engine::Phase::FixedUpdate, [&steps] { ++steps; });
    for (auto _ : state) clinic.RunDay();
    benchmark::DoNotOptimize(steps);
    state.counters["steps"] = static_cast<double>(steps) / static_cast<double>(state.iterations());
}

// One game day of the first clinic: every fixed step moves its clock, pays its hourly income, runs all the
// jobs of its day and updates the day cycle.
void BM_ClockOfADay(benchmark::State& state) {
    Clinic clinic;
    int64_t incomes = 0;
    clinic.messages.Listen([&incomes](const GameMessage&) { ++incomes; });
    ScheduleController schedule(*clinic.schedule, clinic.timeSlot, clinic.layout->Location(), *clinic.time,
                                clinic.tree.RootModule(), clinic.messages, static_cast<float>(FixedStep));
    DayCycleController day(schedule, clinic.shown);
    int64_t steps = 0;
    engine::Subscription ticks = clinic.loop.Add(engine::Phase::FixedUpdate, [&] {
        ++steps;
        schedule.FixedTick();
        day.FixedTick();
    });
    for (auto _ : state) clinic.RunDay();
    benchmark::DoNotOptimize(incomes);
    if (schedule.Schedule().empty()) state.SkipWithError("the first clinic has no jobs");
    state.counters["steps"] = static_cast<double>(steps) / static_cast<double>(state.iterations());
    state.counters["incomes"] = static_cast<double>(incomes) / static_cast<double>(state.iterations());
}

}  // namespace

BENCHMARK(BM_EmptyFixedStepsOfADay)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClockOfADay)->Unit(benchmark::kMillisecond);

// An empty frame runs its four phases; the clock's step adds the move of the clock, the window checks of
// the day's nine jobs, the progress of the running ones and the day cycle: about 3.4 times the empty frame.
int main(int argc, char** argv) {
    return bw::bench::RunWithRatioChecks(argc, argv, {{"BM_ClockOfADay", "BM_EmptyFixedStepsOfADay", 12.0}});
}
