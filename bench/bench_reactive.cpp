/*
 * Measures what notifying listeners through Event and ReactiveValue costs over calling the same
 * std::function callbacks from a vector. Each timed loop hands its listeners a new number, and
 * they add it to a shared sum. The loop with the same number of listeners is the baseline in the
 * ratio check that main runs.
 */
#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

#include "foundation/Event.h"
#include "foundation/ReactiveValue.h"
#include "support/RatioCheck.h"

namespace {

// The cost to beat: calling the same callbacks straight from a vector.
void CallbackLoop(benchmark::State& state, int listeners) {
    // Declared before the callbacks, which hold a reference to it. It is 64 bits wide because it
    // grows fast: after 30000 iterations ten listeners have added 10 * (30000 * 30001 / 2) =
    // 4500150000.
    int64_t sum = 0;
    std::vector<std::function<void(int)>> callbacks;
    for (int i = 0; i < listeners; ++i) callbacks.emplace_back([&sum](int v) { sum += v; });
    int value = 0;
    for (auto _ : state) {
        ++value;
        for (const auto& callback : callbacks) callback(value);
        benchmark::DoNotOptimize(sum);
    }
}

void BM_CallbackLoop10(benchmark::State& state) {
    CallbackLoop(state, 10);
}
void BM_CallbackLoop3(benchmark::State& state) {
    CallbackLoop(state, 3);
}

void BM_EventRaise10(benchmark::State& state) {
    int64_t sum = 0;
    bw::Event<int> event;
    for (int i = 0; i < 10; ++i) event.AddListener([&sum](int v) { sum += v; });
    int value = 0;
    for (auto _ : state) {
        event.Raise(++value);
        benchmark::DoNotOptimize(sum);
    }
}

void BM_ReactiveValueChange3(benchmark::State& state) {
    int64_t sum = 0;
    bw::ReactiveValue<int> reactive;
    for (int i = 0; i < 3; ++i) reactive.OnChanged().AddListener([&sum](const int& v) { sum += v; });
    int value = 0;
    for (auto _ : state) {
        // The increment makes the value differ from the last one on every pass, so each call is a
        // real change.
        reactive.SetValue(++value);
        benchmark::DoNotOptimize(sum);
    }
}

}  // namespace

BENCHMARK(BM_CallbackLoop10);
BENCHMARK(BM_EventRaise10);
BENCHMARK(BM_CallbackLoop3);
BENCHMARK(BM_ReactiveValueChange3);

// A change of a value with three listeners measured 1.9 to 2.1 times the plain loop: the bound leaves
// headroom.
int main(int argc, char** argv) {
    return bw::bench::RunWithRatioChecks(argc, argv,
                                         {{"BM_EventRaise10", "BM_CallbackLoop10", 2.0},
                                          {"BM_ReactiveValueChange3", "BM_CallbackLoop3", 2.6}});
}
