#include "engine/loop/FrameLoop.h"

#include <algorithm>

#include "engine/log/Log.h"

namespace bw::engine {

FrameLoop::FrameLoop(IClock& clock) : clock(clock), startClock(clock.Now()), lastClock(startClock) {}

FrameLoop::~FrameLoop() {
    *alive = false;
}

Subscription FrameLoop::Add(Phase phase, std::function<void()> callback, int order) {
    auto entry = std::make_shared<Entry>(Entry{nextId++, order, std::move(callback)});
    auto& list = phases[static_cast<size_t>(phase)];
    list.entries.push_back(entry);
    list.dirty = true;
    std::weak_ptr<bool> loopAlive = alive;
    std::weak_ptr<Entry> weakEntry = entry;
    return Subscription([this, loopAlive, weakEntry, phase] {
        auto live = loopAlive.lock();
        auto target = weakEntry.lock();
        if (!live || !*live || !target) return;
        target->removed = true;
        phases[static_cast<size_t>(phase)].dirty = true;
    });
}

void FrameLoop::AdvanceTime() {
    const double now = clock.Now();
    const double unscaled = std::max(0.0, now - lastClock);
    lastClock = now;
    ++time.frameCount;
    time.unscaledDelta = unscaled;
    time.unscaledTime += unscaled;
    time.realtime = now - startClock;
    time.delta = std::min(unscaled, time.maximumDelta) * time.timeScale;
    time.time += time.delta;
    // Exponential smoothing over roughly the last ten frames.
    time.smoothDelta =
        time.frameCount == 1 ? time.delta : time.smoothDelta + (time.delta - time.smoothDelta) * 0.1;
}

void FrameLoop::RunPhase(Phase phase) {
    auto& list = phases[static_cast<size_t>(phase)];
    if (list.dirty && list.running == 0) {
        std::erase_if(list.entries, [](const auto& e) { return e->removed; });
        std::stable_sort(list.entries.begin(), list.entries.end(),
                         [](const auto& a, const auto& b) { return a->order < b->order; });
        list.dirty = false;
    }
    // No copy of the list: during the pass entries are only appended (and wait for the next pass) or
    // marked removed, and each lives on the heap, so a callback may add and remove freely.
    ++list.running;
    const size_t count = list.entries.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& entry = *list.entries[i];
        if (entry.removed) continue;
        // One failing callback must not stop the frame for everything else.
        try {
            entry.callback();
        } catch (...) {
            Log::Exception(std::current_exception(), "FrameLoop");
        }
    }
    --list.running;
}

void FrameLoop::RunFrame() {
    AdvanceTime();
    // Fixed steps catch up with scaled time, so none run while the time scale is 0.
    constexpr double epsilon = 1e-9;
    while (time.fixedTime + time.fixedDelta <= time.time + epsilon) {
        time.fixedTime += time.fixedDelta;
        time.inFixedStep = true;
        RunPhase(Phase::FixedUpdate);
        time.inFixedStep = false;
    }
    RunPhase(Phase::Update);
    RunPhase(Phase::LateUpdate);
    RunPhase(Phase::EndOfFrame);
}

}  // namespace bw::engine
