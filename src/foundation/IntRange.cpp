/*
 * Answers closed-interval queries on two bounds that only the constructor puts in order.
 */
#include "foundation/IntRange.h"

#include <utility>

#include "engine/core/Random.h"

namespace bw {

IntRange::IntRange(int32_t aMin, int32_t aMax) : min(aMin), max(aMax) {
    if (max < min) std::swap(min, max);
}

int32_t IntRange::Magnitude() const {
    // Unsigned subtraction wraps where signed overflow would be undefined: bounds -2000000000 and
    // 2000000000 give 294967296.
    const uint32_t difference = static_cast<uint32_t>(max) - static_cast<uint32_t>(min);
    const uint32_t magnitude = static_cast<int32_t>(difference) < 0 ? 0u - difference : difference;
    return static_cast<int32_t>(magnitude);
}

int32_t IntRange::Clamp(int32_t targetValue) const {
    // Tested first, so reversed bounds 5 and 1 clamp 3 to 5.
    if (targetValue < min) return min;
    if (targetValue > max) return max;
    return targetValue;
}

int32_t IntRange::GetRandom() const {
    return engine::Random::RangeInclusive(min, max);
}

bool IntRange::Contains(int32_t targetValue) const {
    // Reversed bounds contain nothing.
    return min <= targetValue && targetValue <= max;
}

}  // namespace bw
