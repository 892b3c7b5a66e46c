/*
 * Measures seconds since its own construction on the steady clock, so changes to the system time
 * do not affect it.
 */
#pragma once

#include <chrono>

#include "engine/loop/IClock.h"

namespace bw::engine {

class RealClock final : public IClock {
public:
    double Now() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

private:
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

}  // namespace bw::engine
