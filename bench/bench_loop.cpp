#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

#include "engine/loop/FrameLoop.h"
#include "engine/loop/ManualClock.h"
#include "engine/tasks/Await.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskScheduler.h"
#include "support/RatioCheck.h"

using namespace bw::engine;

namespace {

constexpr int Tasks = 10000;

// One frame of the loop with its scheduler and nothing else to do.
void EmptyFrame(benchmark::State& state) {
    ManualClock clock;
    FrameLoop loop(clock);
    TaskScheduler scheduler(loop);
    for (auto _ : state) {
        clock.Advance(1.0 / 60);
        loop.RunFrame();
    }
}
BENCHMARK(EmptyFrame);

Task<> WaitForever(int64_t& resumes) {
    for (;;) {
        co_await NextFrame();
        ++resumes;
    }
}

// 10,000 routines that each wait for the next frame, resumed in one frame.
void ResumeWaitingTasks(benchmark::State& state) {
    ManualClock clock;
    FrameLoop loop(clock);
    int64_t resumes = 0;
    {
        TaskScheduler scheduler(loop);
        std::vector<Task<>> tasks;
        for (int i = 0; i < Tasks; ++i) tasks.push_back(WaitForever(resumes));
        for (auto _ : state) {
            clock.Advance(1.0 / 60);
            loop.RunFrame();
        }
        benchmark::DoNotOptimize(resumes);
    }
}
BENCHMARK(ResumeWaitingTasks);

// The plain form of the same work: a vector of callbacks, each of which asks to be called again next
// frame, called in a loop.
void CallbackBaseline(benchmark::State& state) {
    int64_t calls = 0;
    std::vector<std::function<void()>> current(Tasks, [&calls] { ++calls; });
    std::vector<std::function<void()>> next;
    next.reserve(Tasks);
    for (auto _ : state) {
        for (auto& callback : current) {
            callback();
            next.push_back(std::move(callback));
        }
        current.swap(next);
        next.clear();
        benchmark::DoNotOptimize(calls);
    }
}
BENCHMARK(CallbackBaseline);

}  // namespace

int main(int argc, char** argv) {
    return bw::bench::RunWithRatioChecks(argc, argv, {{"ResumeWaitingTasks", "CallbackBaseline", 3.0}});
}
