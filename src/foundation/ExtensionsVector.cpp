/*
 * Rotates a 2D vector by splitting it into angle and length, limiting the change of each
 * separately and recombining them; the distances sum absolute component differences.
 */
#include "foundation/ExtensionsVector.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>

namespace bw {

glm::vec2 ExtensionsVector::RotateTowards(glm::vec2 self, glm::vec2 target, float maxRadiansDelta,
                                          float maxMagnitudeDelta) {
    constexpr float pi = std::numbers::pi_v<float>;
    const float angle = std::atan2(self.y, self.x);
    float delta = std::atan2(target.y, target.x) - angle;
    // Both angles lie within -pi to pi, so their difference can be almost a full turn. Adding or
    // taking off one turn picks the shorter way: from 3.0 to -3.0 the delta -6.0 becomes about
    // 0.28.
    if (delta < -pi) {
        delta += 2.0f * pi;
    } else if (delta > pi) {
        delta -= 2.0f * pi;
    }
    // Neither limit may be negative, as std::clamp needs its lower bound not above its upper one.
    const float newAngle = angle + std::clamp(delta, -maxRadiansDelta, maxRadiansDelta);
    const float length = glm::length(self);
    const float newLength =
        length + std::clamp(glm::length(target) - length, -maxMagnitudeDelta, maxMagnitudeDelta);
    return {newLength * std::cos(newAngle), newLength * std::sin(newAngle)};
}

float ExtensionsVector::GetManhattanDistance(glm::vec2 self, glm::vec2 other) {
    const glm::vec2 d = glm::abs(self - other);
    return d.x + d.y;
}

float ExtensionsVector::GetManhattanDistance(glm::vec3 self, glm::vec3 other) {
    const glm::vec3 d = glm::abs(self - other);
    return d.x + d.y + d.z;
}

float ExtensionsVector::GetManhattanDistance(glm::vec4 self, glm::vec4 other) {
    const glm::vec4 d = glm::abs(self - other);
    return d.r + d.g + d.b + d.a;
}

}  // namespace bw
