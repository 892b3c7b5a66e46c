#pragma once

#include "engine/loop/FrameLoop.h"
#include "engine/loop/ManualClock.h"
#include "engine/tasks/TaskScheduler.h"

namespace bw::test {

// A frame loop on a manual clock with its task scheduler: tests run frames of a chosen length.
struct LoopFixture {
    engine::ManualClock clock;
    engine::FrameLoop loop{clock};
    engine::TaskScheduler scheduler{loop};

    void Frame(double seconds = 1.0 / 60) {
        clock.Advance(seconds);
        loop.RunFrame();
    }
    void Frames(int count, double seconds = 1.0 / 60) {
        for (int i = 0; i < count; ++i) Frame(seconds);
    }
    // Runs frames of `step` seconds until `seconds` of clock time have passed.
    void RunFor(double seconds, double step = 1.0 / 60) {
        const double end = clock.Now() + seconds - 1e-9;
        while (clock.Now() < end) Frame(step);
    }
};

}  // namespace bw::test
