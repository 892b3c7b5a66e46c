#include "framework/math/DoubleRange.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Random.h"

namespace bw {

DoubleRange::DoubleRange(double aMin, double aMax) : min(aMin), max(aMax) {
    Validate();
}

void DoubleRange::SetMin(double value) {
    if (value > max) {
        min = max;
        max = value;
    } else {
        min = value;
    }
}

void DoubleRange::SetMax(double value) {
    if (value < min) {
        max = min;
        min = value;
    } else {
        max = value;
    }
}

double DoubleRange::Magnitude() const {
    return std::abs(max - min);
}

double DoubleRange::GetRandom() const {
    return min + (max - min) * engine::Random::Value();
}

double DoubleRange::Clamp(double targetValue) const {
    if (targetValue < min) return min;
    if (targetValue < max) return targetValue;
    return max;
}

bool DoubleRange::Contains(double number) const {
    return min <= number && number <= max;
}

double DoubleRange::Lerp(float alpha) const {
    if (alpha <= 0.0f) return min;
    if (alpha >= 1.0f) return max;
    return LerpUnclamped(alpha);
}

double DoubleRange::LerpUnclamped(float alpha) const {
    return min + (max - min) * alpha;
}

DoubleRange DoubleRange::Union(const DoubleRange& rhs) const {
    return DoubleRange(std::min(min, rhs.min), std::max(max, rhs.max));
}

void DoubleRange::Validate() {
    if (min > max) std::swap(min, max);
}

void DoubleRange::Fields(engine::FieldVisitor& v) {
    if (!v.IsLoading()) {
        if (std::isfinite(min)) v("min", min);
        if (std::isfinite(max)) v("max", max);
        return;
    }
    // A stored minimum above the maximum is a mistake in what was read, not a range turned round: taken
    // in either order it would clamp every value to a bound nobody meant, so the range stays as it was.
    // A range given one bound is ordered with the other one as before.
    double readMin = min;
    double readMax = max;
    const bool hasMin = v("min", readMin);
    const bool hasMax = v("max", readMax);
    if (hasMin && hasMax && readMin > readMax) {
        v.RefuseNumber("min", readMin);
        return;
    }
    min = readMin;
    max = readMax;
    Validate();
}

}  // namespace bw
