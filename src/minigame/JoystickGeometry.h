#pragma once

#include <cmath>

#include <glm/vec2.hpp>

namespace bw::minigame {

// Where the stick's knob stands for a pointer point inside the base's rectangle (its centre at (0, 0)):
// the point scaled to the base's half sizes, held to the unit circle, so the knob never leaves the base's
// half-size ellipse.
inline glm::vec2 KnobPosition(glm::vec2 pointInBase, glm::vec2 baseSize) {
    if (baseSize.x <= 0 || baseSize.y <= 0) return {0, 0};
    glm::vec2 n{pointInBase.x * 2 / baseSize.x, pointInBase.y * 2 / baseSize.y};
    const float length = std::sqrt(n.x * n.x + n.y * n.y);
    if (length > 1) n /= length;
    return {baseSize.x * 0.5f * n.x, baseSize.y * 0.5f * n.y};
}

}  // namespace bw::minigame
