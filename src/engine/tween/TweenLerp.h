#pragma once

#include <cmath>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/render/Color.h"

namespace bw::engine {

// The value between from and to at t (not clamped, so overshooting eases overshoot the value).
inline float TweenLerp(float from, float to, float t) {
    return from + (to - from) * t;
}
inline double TweenLerp(double from, double to, float t) {
    return from + (to - from) * t;
}
inline int TweenLerp(int from, int to, float t) {
    return static_cast<int>(std::lround(from + (to - from) * t));
}
inline glm::vec2 TweenLerp(glm::vec2 from, glm::vec2 to, float t) {
    return from + (to - from) * t;
}
inline glm::vec3 TweenLerp(glm::vec3 from, glm::vec3 to, float t) {
    return from + (to - from) * t;
}
inline glm::vec4 TweenLerp(glm::vec4 from, glm::vec4 to, float t) {
    return from + (to - from) * t;
}
inline Color TweenLerp(const Color& from, const Color& to, float t) {
    return Color::Lerp(from, to, t);
}
// Rotations turn along the shorter arc.
inline glm::quat TweenLerp(const glm::quat& from, const glm::quat& to, float t) {
    return glm::slerp(from, to, t);
}

}  // namespace bw::engine
