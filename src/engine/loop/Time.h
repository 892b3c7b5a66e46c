#pragma once

#include <cstdint>

namespace bw::engine {

// The frame loop's view of time, in seconds. Scaled time follows the time scale; unscaled time does not;
// real time is the clock's time since start-up. During a fixed step, Delta() is the fixed delta.
class Time {
public:
    double Delta() const { return inFixedStep ? fixedDelta : delta; }
    double Now() const { return inFixedStep ? fixedTime : time; }
    double UnscaledDelta() const { return unscaledDelta; }
    double UnscaledNow() const { return unscaledTime; }
    double SmoothDelta() const { return smoothDelta; }
    double RealtimeSinceStartup() const { return realtime; }
    double FixedDelta() const { return fixedDelta; }
    double FixedNow() const { return fixedTime; }
    double TimeScale() const { return timeScale; }
    double MaximumDelta() const { return maximumDelta; }
    int64_t FrameCount() const { return frameCount; }
    int TargetFrameRate() const { return targetFrameRate; }
    bool InFixedStep() const { return inFixedStep; }

    void SetTimeScale(double scale) { timeScale = scale < 0 ? 0 : scale; }
    void SetTargetFrameRate(int rate) { targetFrameRate = rate; }
    void SetFixedDelta(double seconds) { fixedDelta = seconds; }
    void SetMaximumDelta(double seconds) { maximumDelta = seconds; }

private:
    friend class FrameLoop;
    double delta = 0;
    double time = 0;
    double unscaledDelta = 0;
    double unscaledTime = 0;
    double smoothDelta = 0;
    double realtime = 0;
    double fixedDelta = 0.02;
    double fixedTime = 0;
    double timeScale = 1;
    // A long stall (a breakpoint, a suspended process) must not become a burst of fixed steps.
    double maximumDelta = 1.0 / 3.0;
    int64_t frameCount = 0;
    int targetFrameRate = 60;
    bool inFixedStep = false;
};

}  // namespace bw::engine
