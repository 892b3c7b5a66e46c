#pragma once

#include "engine/loop/IClock.h"

namespace bw::engine {

// A clock that moves only when told to: tests and the headless game drive it, so time-dependent
// behaviour is deterministic and a game day can pass in seconds.
class ManualClock final : public IClock {
public:
    double Now() const override { return now; }
    void Advance(double seconds) { now += seconds; }

private:
    double now = 0;
};

}  // namespace bw::engine
