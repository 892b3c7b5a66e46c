#pragma once

#include "engine/reflect/FieldVisitor.h"

namespace bw {

// A closed float interval. The constructor orders its bounds; the setters and configuration data store
// them as given, and no operation reorders them.
struct FloatRange {
    float min = 0.0f;
    float max = 0.0f;

    FloatRange() = default;
    FloatRange(float aMin, float aMax);

    float Min() const { return min; }
    float Max() const { return max; }
    void SetMin(float value) { min = value; }
    void SetMax(float value) { max = value; }

    float Magnitude() const;
    float Clamp(float targetValue) const;
    // Uniform between min and max, both included, from the engine's shared generator.
    float GetRandom() const;
    float Lerp(float t) const;
    float LerpUnclamped(float t) const;
    // 0 for a range narrower than 2^-12, where the quotient would only amplify rounding.
    float InverseLerp(float globalValue) const;
    float InverseLerpUnclamped(float globalValue) const;
    bool Contains(float targetValue) const;

    // Stored as given, in either order.
    void Fields(engine::FieldVisitor& v) {
        v("min", min);
        v("max", max);
    }

    bool operator==(const FloatRange&) const = default;
};

}  // namespace bw
