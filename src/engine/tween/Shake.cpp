/*
 * Swings a 2D value around its starting point along a sine wave. Render reads the start once and
 * writes start plus OffsetAt; Rewind restores it and forgets it, so the next render reads it anew.
 */
#include "engine/tween/Shake.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bw::engine {

Shaker::Shaker(Getter getter, Setter setter, glm::vec2 strength, double duration, int vibrato, bool fadeOut)
    : getter(std::move(getter)),
      setter(std::move(setter)),
      strength(strength),
      duration(duration > 0 ? duration : 0),
      vibrato(std::max(vibrato, 0)),
      fadeOut(fadeOut) {
    SetEase(Ease::Linear);
}

glm::vec2 Shaker::OffsetAt(float progress) const {
    const float p = std::clamp(progress, 0.0f, 1.0f);
    if (p >= 1.0f) return {0, 0};
    const float amplitude = fadeOut ? 1.0f - p : 1.0f;
    // With vibrato 1, progress 0.25 is the peak: full strength, or 0.75 of it when fading.
    const float swing = std::sin(2.0f * std::numbers::pi_v<float> * static_cast<float>(vibrato) * p);
    return strength * (amplitude * swing);
}

void Shaker::Render(double cycleTime, bool) {
    if (!start) start = getter ? getter() : glm::vec2(0);
    const float progress = duration > 0 ? static_cast<float>(cycleTime / duration) : 1.0f;
    setter(*start + OffsetAt(EaseAt(progress)));
}

void Shaker::Rewind() {
    if (start) setter(*start);
    start.reset();
}

}  // namespace bw::engine
