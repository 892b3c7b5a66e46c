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

// A load hands about thirty property values to the facade (their names built once, at the first load)
// and the change sends an event, against a walk that only reads two fields of each module: those sends
// alone cost about three walks, so the load and change measure five to seven walks on a quiet machine
// and are bounded with headroom for a loaded one.
int main(int argc, char** argv) {
    return bw::bench::RunWithRatioChecks(argc, argv,
                                         {{"BM_RegistrationAndEquipmentChange", "BM_WalkOverModules", 14.0}});
}
