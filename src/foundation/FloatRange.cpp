/*
 * Measures, samples and maps values over an interval; Lerp turns a fraction into a value and
 * InverseLerp turns a value back into a fraction.
 */
#include "foundation/FloatRange.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Random.h"

namespace bw {

namespace {
constexpr float narrowestSpan = 1.0f / 4096.0f;  // 2^-12
}

FloatRange::FloatRange(float aMin, float aMax) : min(aMin), max(aMax) {
    if (min > max) std::swap(min, max);
}

float FloatRange::Magnitude() const {
    // The setters can leave min above max, and the width still comes out positive.
    return std::abs(max - min);
}

float FloatRange::Clamp(float targetValue) const {
    if (targetValue < min) return min;
    if (targetValue > max) return max;
    return targetValue;
}

float FloatRange::GetRandom() const {
    return engine::Random::Range(min, max);
}

float FloatRange::Lerp(float t) const {
    return min + std::clamp(t, 0.0f, 1.0f) * (max - min);
}

float FloatRange::LerpUnclamped(float t) const {
    return min + (max - min) * t;
}

float FloatRange::InverseLerp(float globalValue) const {
    // Testing the absolute width also keeps out a zero divisor, while reversed bounds still
    // divide: with min 10 and max 0, 7.5 gives 0.25.
    if (std::abs(max - min) < narrowestSpan) return 0.0f;
    return std::clamp((globalValue - min) / (max - min), 0.0f, 1.0f);
}

float FloatRange::InverseLerpUnclamped(float globalValue) const {
    if (std::abs(max - min) < narrowestSpan) return 0.0f;
    return (globalValue - min) / (max - min);
}

bool FloatRange::Contains(float targetValue) const {
    return min <= targetValue && targetValue <= max;
}

}  // namespace bw
