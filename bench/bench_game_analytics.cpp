#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "monetisation/analytics/GameAnalyticsRun.h"
#include "support/RatioCheck.h"

namespace {

using namespace bw;

constexpr int Buildings = 100;
constexpr int EquipmentPerBuilding = 2;

// The town of the module fixture with 300 modules (a hundred buildings of five kinds, two pieces of
// equipment each) and the game's analytics over it, its first load done, without the SDK object (the
// facade does nothing): what a later load and an equipment change cost the analytics.
class ClinicRun final : public test::GameAnalyticsRun {
public:
    ClinicRun() : test::GameAnalyticsRun(false) {
        Start();
        LocationController& town = Owned("Town");
        const char* kinds[] = {"Room", "DinningRoom", "Bathroom", "VisitRoom", "Sector"};
        const char* pieces[] = {"Bed", "KitchenBurner"};
        for (int i = 0; i < Buildings; ++i) {
            ModuleController& building = Add(town, kinds[i % 5], i / 5);
            for (int k = 0; k < EquipmentPerBuilding; ++k)
                equipment.push_back(&Add(town, pieces[k], i, &building));
        }
        town.FinishRegistration();
        location = &town;
    }
    void TestBody() override {}

    LocationController* location = nullptr;
    std::vector<ModuleController*> equipment;
};

// The baseline: one walk over the location's modules, reading what the analytics read of each.
void BM_WalkOverModules(benchmark::State& state) {
    ClinicRun run;
    int64_t sum = 0;
    for (auto _ : state) {
        for (ModuleController* module : run.location->Modules()) {
            if (module && module->IsOwned())
                sum += module->Level().Value() + static_cast<int64_t>(module->Submodules().size());
        }
        benchmark::DoNotOptimize(sum);
    }
}

// A later load of the location (every property refreshed) and one equipment level changed.
void BM_RegistrationAndEquipmentChange(benchmark::State& state) {
    ClinicRun run;
    int32_t level = 1;
    for (auto _ : state) {
        run.location->FinishRegistration();
        run.equipment.front()->Level().SetValue(++level);
    }
    if (run.equipment.front()->Level().Value() != level) state.SkipWithError("the level did not change");
}

}  // namespace

BENCHMARK(BM_WalkOverModules);
BENCHMARK(BM_RegistrationAndEquipmentChange);

// A load refreshes about thirty properties, each a name built and a value handed to the facade, against a
// walk that only reads: the load measured at nine to eleven walks, bounded with headroom.
int main(int argc, char** argv) {
    return bw::bench::RunWithRatioChecks(argc, argv,
                                         {{"BM_RegistrationAndEquipmentChange", "BM_WalkOverModules", 20.0}});
}
