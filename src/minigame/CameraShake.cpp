/*
 * Draws a random offset at timed steps and holds it in between, so frames closer together than a
 * step share one offset.
 */
#include "minigame/CameraShake.h"

#include "engine/core/Random.h"

namespace bw::minigame {

void CameraShake::Start(double now) {
    offset = glm::vec3(0, 0, 0);
    running = true;
    start = now;
    nextSample = now;
}

glm::vec3 CameraShake::Offset(double now) {
    if (!running) return offset;
    if (now >= start + duration) {
        running = false;
        offset = glm::vec3(0, 0, 0);
        return offset;
    }
    if (now >= nextSample) {
        offset = glm::vec3(engine::Random::Range(rangeX.Min(), rangeX.Max()), 0,
                           engine::Random::Range(rangeY.Min(), rangeY.Max()));
        // Timed from this frame, so a long frame brings one new sample, not several to catch up.
        nextSample = now + SampleSeconds;
    }
    return offset;
}

}  // namespace bw::minigame
