#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "TestPaths.h"
#include "data/modules/ModuleTypes.h"
#include "data/params/ParamIds.h"
#include "data/params/ParamTypes.h"
#include "data/params/ParamsInfo.h"
#include "data/units/UnitIds.h"
#include "data/units/UnitTypes.h"
#include "data/units/UnitsInfo.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/ManualClock.h"
#include "engine/objects/World.h"
#include "engine/reflect/TypeRegistry.h"
#include "foundation/SingletonUtility.h"
#include "logic/locations/ILocationActivity.h"
#include "logic/units/UnitController.h"
#include "support/RatioCheck.h"

namespace {

constexpr int UnitCount = 300;
// One game day in clock ticks of one game minute each.
constexpr int TicksPerDay = 24 * 60;
constexpr double TickHours = 1.0 / 60;

// The two generated params of every patient: its recovery under treatment and its hunger falling.
constexpr double RecoveryPerHour = 12.5;
constexpr double HungerPerHour = -4;

class ShownLocation final : public bw::ILocationActivity {
public:
    bool IsActive() const override { return true; }
    bw::Event<bool>& OnActivated() override { return activated; }

private:
    bw::Event<bool> activated;
};

// The cost to beat: the same two numbers per unit, grown by their generation and clamped, in flat arrays.
void BM_UnitParamsPlainLoop(benchmark::State& state) {
    std::vector<double> recovery(UnitCount, 0), hunger(UnitCount, 100);
    for (auto _ : state) {
        std::fill(recovery.begin(), recovery.end(), 0);
        std::fill(hunger.begin(), hunger.end(), 100);
        for (int tick = 0; tick < TicksPerDay; ++tick) {
            for (int i = 0; i < UnitCount; ++i) {
                recovery[i] = std::clamp(recovery[i] + RecoveryPerHour * TickHours, 0.0, 1000.0);
                hunger[i] = std::clamp(hunger[i] + HungerPerHour * TickHours, 0.0, 100.0);
            }
            benchmark::DoNotOptimize(recovery.data());
            benchmark::DoNotOptimize(hunger.data());
        }
        benchmark::ClobberMemory();
    }
}

// 300 patients of the module fixture's town, each with a recovery and a hunger generator, updated on every
// tick of one game day: every param is accumulated, saved in the unit's state and raises its event.
void BM_UnitsOneGameDay(benchmark::State& state) {
    bw::engine::ManualClock clock;
    bw::engine::FrameLoop loop{clock};
    bw::engine::World world{loop};
    bw::engine::AssetDatabase assets{std::string(BW_TEST_FIXTURES_DIR) + "/modules",
                                     bw::engine::TypeRegistry::Shared()};
    bw::SingletonUtility::Run run{world, assets};
    auto params = assets.Load<bw::ParamsInfo>("Game/Data/Params/ParamsInfo");
    auto table = assets.Load<bw::UnitsInfo>("Game/Data/Units/UnitsInfo");
    const bw::ParamId* hunger = nullptr;
    bw::ParamIds::TryGet("Hunger", hunger);
    const bw::UnitId* patient = nullptr;
    bw::UnitIds::TryGet("Patient", patient);
    std::shared_ptr<bw::UnitInfo> record;
    for (const auto& candidate : table->All()) {
        if (candidate->Id() == patient) record = candidate;
    }
    ShownLocation location;
    const bw::NecessitiesInfo needs;
    std::vector<std::unique_ptr<bw::UnitController>> units;
    for (int i = 0; i < UnitCount; ++i) {
        units.push_back(std::make_unique<bw::UnitController>(
            record, std::make_shared<bw::UnitState>(), bw::UnitDescriptor(patient, i),
            table->UnitCommonParamIds(), *params, needs, location, bw::ModuleDescriptor()));
        units.back()->SetGenerator(bw::ParamIds::Recovery(), "Therapy", RecoveryPerHour, false);
        units.back()->SetGenerator(hunger, "Appetite", HungerPerHour, true);
    }
    const auto tick = bw::engine::TimeSpan::FromMinutes(1);
    for (auto _ : state) {
        bw::engine::DateTime time;
        for (auto& unit : units) {
            bw::IParam* param = nullptr;
            unit->TryGetParam(bw::ParamIds::Recovery(), param);
            param->SetValue(0);
            unit->TryGetParam(hunger, param);
            param->SetValue(100);
        }
        for (int t = 0; t < TicksPerDay; ++t) {
            time = time + tick;
            for (auto& unit : units) unit->Update(time, tick);
        }
        benchmark::ClobberMemory();
    }
}

}  // namespace

BENCHMARK(BM_UnitParamsPlainLoop)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UnitsOneGameDay)->Unit(benchmark::kMillisecond);

// The plain loop runs vectorized over two flat arrays; each unit param sums its sources, raises its event and
// writes its saved value, about 150 times the loop's cost: a game day of 300 units takes some 65 ms.
int main(int argc, char** argv) {
    bw::ParamTypes::Register(bw::engine::TypeRegistry::Shared());
    bw::ModuleTypes::Register(bw::engine::TypeRegistry::Shared());
    bw::UnitTypes::Register(bw::engine::TypeRegistry::Shared());
    return bw::bench::RunWithRatioChecks(argc, argv,
                                         {{"BM_UnitsOneGameDay", "BM_UnitParamsPlainLoop", 400.0}});
}
