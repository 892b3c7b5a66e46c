/*
 * Times the delivery of one message to ten receivers by a plain loop over std::function, a
 * broadcast messenger and a strict messenger. Receivers are registered before the timed loop, so
 * that cost stays out of it, and main pairs each messenger with the plain loop.
 */
#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

#include "core/messages/BroadcastMessenger.h"
#include "core/messages/StrictMessenger.h"
#include "support/RatioCheck.h"

namespace {

struct Note {
    int value = 0;
};

constexpr int Receivers = 10;

// The baseline: the same receivers called straight from a list.
void BM_FunctionLoop10(benchmark::State& state) {
    int64_t sum = 0;
    std::vector<std::function<void(const Note&)>> receivers;
    for (int i = 0; i < Receivers; ++i)
        receivers.emplace_back([&sum](const Note& note) { sum += note.value; });
    Note note;
    for (auto _ : state) {
        // A new value each pass: the first adds 10 × 1 to the sum, the second 10 × 2, giving 30.
        ++note.value;
        for (const auto& receiver : receivers) receiver(note);
        // Nothing else reads the sum, so without this the compiler could drop the additions.
        benchmark::DoNotOptimize(sum);
    }
}

void BM_BroadcastSend10(benchmark::State& state) {
    int64_t sum = 0;
    bw::BroadcastMessenger<Note> messenger;
    // The lambda holds a reference to the sum, which is declared before the messenger and so
    // outlives it.
    for (int i = 0; i < Receivers; ++i) messenger.Listen([&sum](const Note& note) { sum += note.value; });
    Note note;
    for (auto _ : state) {
        ++note.value;
        messenger.Send(note);
        benchmark::DoNotOptimize(sum);
    }
}

// Nine consumers decline, the last one takes the message.
void BM_StrictSend10(benchmark::State& state) {
    int64_t sum = 0;
    bw::StrictMessenger<Note> messenger;
    for (int i = 0; i < Receivers; ++i) {
        // True only for i == 9, the last one registered.
        const bool takes = i == Receivers - 1;
        messenger.Listen([&sum, takes](const Note& note) {
            // Added before answering, so a receiver that declines does the same work as one that
            // takes.
            sum += note.value;
            return takes;
        });
    }
    Note note;
    for (auto _ : state) {
        ++note.value;
        messenger.Send(note);
        benchmark::DoNotOptimize(sum);
    }
}

}  // namespace

BENCHMARK(BM_FunctionLoop10);
BENCHMARK(BM_BroadcastSend10);
BENCHMARK(BM_StrictSend10);

int main(int argc, char** argv) {
    return bw::bench::RunWithRatioChecks(
        argc, argv,
        {{"BM_BroadcastSend10", "BM_FunctionLoop10", 3.0}, {"BM_StrictSend10", "BM_FunctionLoop10", 3.0}});
}
