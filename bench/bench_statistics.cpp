// The statistics screen of the first clinic held open over 300 patients and 100 modules: one change of the
// soft-money generator redraws the income, the wards' part, the patients' part and the staff's part, each
// summed over the generator's additions by source. The baseline sums the same additions by hand (the
// wards', the patients' and the staff's sources looked up on the generator, no screen, no texts), so the
// ratio is what the screen's walks and texts add to the sums themselves; the bound of 4 keeps it one
// change's work, not a pass over every source per label.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "data/modules/ModuleDescriptor.h"
#include "data/modules/ModuleIds.h"
#include "data/params/ParamAccumulator.h"
#include "data/params/ParamIds.h"
#include "data/units/UnitIds.h"
#include "logic/units/UnitController.h"
#include "support/RatioCheck.h"
#include "ui/clinic/StaffFixture.h"
#include "ui/clinic/locations/StatisticsModal.h"

namespace {

using namespace bw;

constexpr int Patients = 300;
constexpr int Modules = 100;

// The first clinic with its units, its wards grown to 100 modules in all and 300 patients, each source
// adding to the generator, and the statistics screen open.
struct StatisticsScreen : test::StaffFixture {
    void TestBody() override {}

    StatisticsModal* statistics = nullptr;
    ParamAccumulator* generator = nullptr;
    std::vector<std::string> wards;
    std::vector<std::string> units;

    StatisticsScreen() {
        Start();
        const ModuleId* room = nullptr;
        ModuleIds::TryGet("Room", room);
        for (int index = 6; static_cast<int>(shown->Location().Modules().size()) < Modules; ++index)
            shown->Location().Register(ModuleDescriptor(room, index), &shown->Location().RootModule(), {});
        const UnitId* guest = nullptr;
        UnitIds::TryGet("Guest", guest);
        for (int i = 0; i < Patients; ++i) Units().Add(guest, false);
        generator = &dynamic_cast<ParamAccumulator&>(Param(ParamIds::MoneyGeneration()));
        for (ModuleController* module : shown->Location().Modules()) {
            generator->Add(module->SourceId(), 1.5);
            if (module->Descriptor().Id() == room) wards.push_back(module->SourceId());
        }
        for (UnitController* unit : Units().All()) {
            generator->Add(unit->Descriptor().ToString(), 0.25);
            units.push_back(unit->Descriptor().ToString());
        }
        statistics = Modals().Show<StatisticsModal>();
        frames.Frame();
    }
    // Takes the screen down, its listeners with it.
    void Close() {
        if (statistics) world.Destroy(statistics->Object());
        statistics = nullptr;
        frames.Frame();
    }
};

void BM_GeneratorChangeWithTheStatisticsOpen(benchmark::State& state) {
    StatisticsScreen screen;
    state.counters["units"] = static_cast<double>(screen.units.size());
    state.counters["wards"] =
        static_cast<double>(screen.statistics ? screen.statistics->WardsEffects().size() : 0);
    double base = 0;
    for (auto _ : state) screen.generator->SetBase(base += 1);
}
BENCHMARK(BM_GeneratorChangeWithTheStatisticsOpen);

// The same change and the same sums by hand: the wards' sources, then every unit's, twice over (the
// patients' and the staff's walks), on the generator.
void BM_GeneratorChangeSummedByHand(benchmark::State& state) {
    StatisticsScreen screen;
    screen.Close();
    double base = 0;
    for (auto _ : state) {
        screen.generator->SetBase(base += 1);
        double sum = StatisticsModal::SummaryEffect(screen.generator, screen.wards);
        sum += StatisticsModal::SummaryEffect(screen.generator, screen.units);
        sum += StatisticsModal::SummaryEffect(screen.generator, screen.units);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_GeneratorChangeSummedByHand);

}  // namespace

int main(int argc, char** argv) {
    return bw::bench::RunWithRatioChecks(
        argc, argv, {{"BM_GeneratorChangeWithTheStatisticsOpen", "BM_GeneratorChangeSummedByHand", 4}});
}
