#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "support/LoopFixture.h"

namespace bw::test {

// Runs frames (which drain the main-thread queue) until the condition holds; false after the safety
// limit (a net against a hanging test, not a speed check).
inline bool RunFramesUntil(LoopFixture& f, const std::function<bool()>& done,
                           std::chrono::milliseconds limit = std::chrono::seconds(30)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        f.Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace bw::test
