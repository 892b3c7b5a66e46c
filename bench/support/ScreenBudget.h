#pragma once

#include <benchmark/benchmark.h>

#include <chrono>

namespace bw::bench {

// The screen's budget of a frame: 2 ms of work on this thread, the baseline that a screen's frame is
// bounded against.
inline void BM_ScreenBudget(benchmark::State& state) {
    for (auto _ : state) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(2);
        long spins = 0;
        while (std::chrono::steady_clock::now() < end) benchmark::DoNotOptimize(++spins);
    }
}

}  // namespace bw::bench
