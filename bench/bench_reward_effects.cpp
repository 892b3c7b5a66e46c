// The frames of a whole payout burst of a fortune (10^9 of soft money, a billion icons' worth at one per
// unit) against those of a small reward of ten icons, with a limit of 10 icons: above the limit the burst
// grows only logarithmically (31 icons against 10), so a fortune costs one order of a small reward at most.
#include <benchmark/benchmark.h>

#include "support/RatioCheck.h"
#include "ui/shop/RewardEffectsFixture.h"

using namespace bw;

namespace {

void Burst(benchmark::State& state, double amount) {
    test::Effects effects;
    RewardUIEffects::TrailParticle& trail = effects.effects.rewardEffects[0].trailParticle;
    trail.costPerUnit = 1;
    trail.lifetime = 0.1f;
    const MoneyParam money(test::ParamsUiWorld::Id("MoneySoft"), amount);
    for (auto _ : state) {
        effects.effects.Spawn(money, 1, false);
        // The burst is over once its last icon landed: a frame after its last spawn and flight.
        while (!effects.Made("Icon").empty()) effects.Frame();
        state.PauseTiming();
        for (engine::SceneObject* landing : effects.Made("Landing")) effects.world.Destroy(*landing);
        effects.Frame();
        state.ResumeTiming();
    }
}

void BM_FortuneBurst(benchmark::State& state) {
    Burst(state, 1e9);
}
BENCHMARK(BM_FortuneBurst);

void BM_TenIconsBurst(benchmark::State& state) {
    Burst(state, 10);
}
BENCHMARK(BM_TenIconsBurst);

}  // namespace

int main(int argc, char** argv) {
    return bw::bench::RunWithRatioChecks(argc, argv, {{"BM_FortuneBurst", "BM_TenIconsBurst", 10.0}});
}
