#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/loop/ApplicationEvents.h"
#include "engine/loop/IClock.h"
#include "engine/loop/Phase.h"
#include "engine/loop/Time.h"

namespace bw::engine {

// Runs frames: reads the clock, advances time, then runs the phases in order (fixed steps, update, late
// update, end of frame). Callbacks join a phase with an order; those added while a phase runs start with
// the next run of that phase, those removed are not called again.
class FrameLoop {
public:
    explicit FrameLoop(IClock& clock);
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;
    ~FrameLoop();

    [[nodiscard]] Subscription Add(Phase phase, std::function<void()> callback,
                                   int order = PhaseOrder::Scene);

    void RunFrame();

    Time& GetTime() { return time; }
    const Time& GetTime() const { return time; }
    ApplicationEvents& Application() { return application; }
    IClock& Clock() const { return clock; }

private:
    struct Entry {
        uint64_t id;
        int order;
        std::function<void()> callback;
        bool removed = false;
    };
    struct PhaseList {
        std::vector<std::shared_ptr<Entry>> entries;
        bool dirty = false;
        // Passes of this phase under way: the list is only tidied when none is.
        int running = 0;
    };

    void RunPhase(Phase phase);
    void AdvanceTime();

    IClock& clock;
    Time time;
    ApplicationEvents application;
    std::array<PhaseList, 4> phases;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    uint64_t nextId = 1;
    double startClock = 0;
    double lastClock = 0;
};

}  // namespace bw::engine
