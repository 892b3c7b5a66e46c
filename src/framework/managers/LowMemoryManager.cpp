/*
 * Each notification arms three identical delayed calls, and a shared counter decides what each one
 * does when it fires. Init connects the loop to LowMemory, which rewinds the counter and schedules
 * Clear; Clear acts on the counter and advances it. The counter and the time stamp live in one
 * static state, which Current renews when the run changes.
 */
#include "framework/managers/LowMemoryManager.h"

#include <malloc.h>

#include <vector>

#include "engine/core/Subscription.h"
#include "engine/loop/FrameLoop.h"
#include "foundation/SingletonUtility.h"

namespace bw {
namespace {

// The state of one run: a new run (a test's) starts afresh.
struct State {
    engine::LifetimeRef run;
    float lastTime = 0;
    int index = 0;
};

State& Current() {
    static State state;
    engine::LifetimeRef run = SingletonUtility::RunLife();
    // Without this reset, a late time stamp left by an earlier run would silence a new run whose
    // game time is still lower.
    if (!state.run.IsAlive() || state.run.IsBound() != run.IsBound()) state = State{run, 0, 0};
    return state;
}

std::vector<engine::Subscription>& Subscriptions() {
    static std::vector<engine::Subscription> subscriptions;
    return subscriptions;
}

constexpr float StepSeconds[] = {0.25f, 0.5f, 0.75f};

}  // namespace

void LowMemoryManager::Init(engine::FrameLoop& loop, DelayedCall executeWithDelay,
                            Unloader unloadUnusedAssets) {
    Subscriptions().push_back(loop.Application().OnLowMemory.Connect(
        [&loop, call = std::move(executeWithDelay), unload = std::move(unloadUnusedAssets)] {
            LowMemory(loop.GetTime().Now(), call, unload);
        }));
}

void LowMemoryManager::LowMemory(double now, const DelayedCall& executeWithDelay,
                                 const Unloader& unloadUnusedAssets) {
    State& state = Current();
    // A notification at 10.0 stores 11, so further ones up to and including 11.0 are dropped. With
    // a fresh state, one at time 0 is dropped too.
    if (state.lastTime >= static_cast<float>(now)) return;
    state.index = 0;
    // Each action holds its own copy of the unloader, because it may run after this call's
    // reference parameter is gone.
    for (float seconds : StepSeconds)
        executeWithDelay(seconds, [unloadUnusedAssets] { Clear(unloadUnusedAssets); });
    state.lastTime = static_cast<float>(now) + 1;
}

void LowMemoryManager::Clear(const Unloader& unloadUnusedAssets) {
    State& state = Current();
    switch (state.index) {
        case 0:
            Unload(unloadUnusedAssets);
            break;
        case 1:
            malloc_trim(0);
            break;
        default:
            break;
    }
    ++state.index;
}

void LowMemoryManager::Unload(const Unloader& unloadUnusedAssets) {
    if (unloadUnusedAssets) unloadUnusedAssets();
}

int LowMemoryManager::Index() {
    return Current().index;
}

}  // namespace bw
