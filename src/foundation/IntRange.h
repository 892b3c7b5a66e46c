#pragma once

#include <cstdint>

#include "engine/reflect/FieldVisitor.h"

namespace bw {

// A closed integer interval. The constructor orders its bounds; the setters and configuration data store
// them as given, and no operation reorders them.
struct IntRange {
    int32_t min = 0;
    int32_t max = 0;

    IntRange() = default;
    IntRange(int32_t aMin, int32_t aMax);

    int32_t Min() const { return min; }
    int32_t Max() const { return max; }
    void SetMin(int32_t value) { min = value; }
    void SetMax(int32_t value) { max = value; }

    // |max - min| in 32-bit wrap-around arithmetic.
    int32_t Magnitude() const;
    int32_t Clamp(int32_t targetValue) const;
    // Uniform from min to max, both included (also when max is the largest 32-bit integer); min when
    // the stored bounds are reversed.
    int32_t GetRandom() const;
    bool Contains(int32_t targetValue) const;

    // Stored as "min" and "max", as given.
    void Fields(engine::FieldVisitor& v) {
        v("min", min);
        v("max", max);
    }

    bool operator==(const IntRange&) const = default;
};

}  // namespace bw
