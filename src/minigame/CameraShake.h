#pragma once

#include <glm/vec3.hpp>

#include "foundation/FloatRange.h"

namespace bw::minigame {

// The camera's shake, on game time: while it runs, the offset is a new random one every 0.025 s, across
// (x from `rangeX`) and along the world's depth (z from `rangeY`), never up; it ends at (0, 0, 0) after
// `duration` seconds. A new shake replaces a running one and is timed from its own start.
class CameraShake {
public:
    static constexpr double SampleSeconds = 0.025;

    CameraShake(float duration, FloatRange rangeX, FloatRange rangeY)
        : duration(duration), rangeX(rangeX), rangeY(rangeY) {}

    void Start(double now);
    // The offset for the frame at `now`.
    glm::vec3 Offset(double now);
    bool IsRunning() const { return running; }

private:
    float duration;
    FloatRange rangeX;
    FloatRange rangeY;
    bool running = false;
    double start = 0;
    double nextSample = 0;
    glm::vec3 offset{0, 0, 0};
};

}  // namespace bw::minigame
