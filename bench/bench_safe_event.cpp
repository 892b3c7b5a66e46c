/*
 * Measures raising a SafeEventAction while some of its listeners unsubscribe from inside their own
 * call. Both benchmarks do the same work per iteration: 100 calls, 10 removals and 10 additions,
 * so the list is back at 100 before the next pass. The baseline does this by hand on a vector, and
 * main bounds the event at twice its time.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "monetisation/purchases/SafeEvent.h"
#include "support/RatioCheck.h"

namespace {

constexpr int Listeners = 100;
// Every tenth listener forgets itself when it is called, and comes back after the raise.
constexpr int ForgetEvery = 10;

struct Listener {
    bw::SafeEventAction<int>* event = nullptr;
    int64_t* sum = nullptr;
    bool forgets = false;

    void Call(int value) {
        *sum += value;
        // Runs inside Invoke, so the event loses a listener during its own raise.
        if (forgets) event->Forget<&Listener::Call>(this);
    }
};

// The baseline: the same listeners as plain functions in a list, the forgotten ones removed after the
// loop and added again.
void BM_PlainLoop100(benchmark::State& state) {
    int64_t sum = 0;
    struct Entry {
        std::function<void(int)> call;
        bool forgotten = false;
    };
    std::vector<Entry> entries;
    std::vector<bool*> forgotten;
    for (int i = 0; i < Listeners; ++i) entries.push_back({[&sum](int value) { sum += value; }});
    int value = 0;
    for (auto _ : state) {
        ++value;
        for (size_t i = 0; i < entries.size(); ++i) {
            entries[i].call(value);
            // Only marked here: erasing inside the loop would shift the later entries down and
            // skip one. With 100 entries the indexes 0, 10, ... 90 are marked, ten per pass.
            if (i % ForgetEvery == 0) entries[i].forgotten = true;
        }
        std::erase_if(entries, [](const Entry& e) { return e.forgotten; });
        for (int i = 0; i < Listeners / ForgetEvery; ++i) entries.push_back({[&sum](int v) { sum += v; }});
        benchmark::DoNotOptimize(sum);
    }
}

void BM_SafeEventRaise100(benchmark::State& state) {
    int64_t sum = 0;
    bw::SafeEventAction<int> event;
    // Sized once and never grown, because the event is given the addresses of the elements.
    std::vector<Listener> listeners(Listeners);
    for (int i = 0; i < Listeners; ++i) {
        listeners[i] = {&event, &sum, i % ForgetEvery == 0};
        event.Listen<&Listener::Call>(&listeners[i]);
    }
    int value = 0;
    int errors = 0;
    for (auto _ : state) {
        ++value;
        event.Invoke(value, errors);
        // Restores exactly the listeners that forgot themselves; without this, later iterations
        // would raise to 90 listeners and forget none.
        for (int i = 0; i < Listeners; i += ForgetEvery) event.Listen<&Listener::Call>(&listeners[i]);
        benchmark::DoNotOptimize(sum);
    }
}

}  // namespace

BENCHMARK(BM_PlainLoop100);
BENCHMARK(BM_SafeEventRaise100);

int main(int argc, char** argv) {
    return bw::bench::RunWithRatioChecks(argc, argv, {{"BM_SafeEventRaise100", "BM_PlainLoop100", 2.0}});
}
