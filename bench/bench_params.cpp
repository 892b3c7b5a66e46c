#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "data/params/ParamAccumulator.h"
#include "data/params/ParamInfo.h"
#include "support/RatioCheck.h"

namespace {

constexpr int ParamCount = 10000;

// The cost to beat: the same three numbers per param, recomputed in a plain loop after the multiplier
// they share has changed.
void BM_ParamsPlainLoop(benchmark::State& state) {
    std::vector<double> bases(ParamCount), additions(ParamCount), multipliers(ParamCount), values(ParamCount);
    for (int i = 0; i < ParamCount; ++i) {
        bases[i] = 100 + i;
        additions[i] = -(i % 7);
    }
    double bonus = 0;
    for (auto _ : state) {
        bonus = bonus > 1 ? 0 : bonus + 0.01;
        for (int i = 0; i < ParamCount; ++i) {
            multipliers[i] = bonus;
            values[i] = (bases[i] + additions[i]) * (1 + multipliers[i]);
        }
        benchmark::DoNotOptimize(values.data());
        benchmark::ClobberMemory();
    }
}

// 10,000 accumulated params, each with a base, an addition and a multiplier contribution, all recomputed
// after the one multiplier source they share changes.
void BM_ParamsAccumulated(benchmark::State& state) {
    const bw::ParamInfo info;
    std::vector<std::unique_ptr<bw::ParamAccumulator>> params;
    params.reserve(ParamCount);
    for (int i = 0; i < ParamCount; ++i) {
        auto param = std::make_unique<bw::ParamAccumulator>(&info);
        param->SetBase(100 + i);
        param->Add("Module:Registration", -(i % 7));
        param->Multiply("IncomeBonus", 0);
        params.push_back(std::move(param));
    }
    double bonus = 0;
    for (auto _ : state) {
        bonus = bonus > 1 ? 0 : bonus + 0.01;
        for (auto& param : params) param->Multiply("IncomeBonus", bonus);
        benchmark::DoNotOptimize(params.back()->Value());
        benchmark::ClobberMemory();
    }
}

}  // namespace

BENCHMARK(BM_ParamsPlainLoop);
BENCHMARK(BM_ParamsAccumulated);

// The plain loop runs vectorized over four flat arrays; each accumulated param finds its source among its
// contributions, sums its multipliers again, combines them with its additions by charge and raises its
// event, about 40 times the loop's cost.
int main(int argc, char** argv) {
    return bw::bench::RunWithRatioChecks(argc, argv, {{"BM_ParamsAccumulated", "BM_ParamsPlainLoop", 64.0}});
}
