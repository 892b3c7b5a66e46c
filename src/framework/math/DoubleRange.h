#pragma once

#include "engine/reflect/FieldVisitor.h"

namespace bw {

// An ordered range of doubles: the constructor, the setters and Validate keep min <= max.
struct DoubleRange {
    double min = 0.0;
    double max = 0.0;

    DoubleRange() = default;
    DoubleRange(double aMin, double aMax);

    double Min() const { return min; }
    double Max() const { return max; }
    // A minimum above the maximum moves the old maximum down to become the minimum.
    void SetMin(double value);
    // A maximum below the minimum moves the old minimum up to become the maximum.
    void SetMax(double value);

    double Magnitude() const;
    // min + (max - min) * r with r from the engine's shared generator, uniform in [0, 1] with both ends.
    double GetRandom() const;
    double Clamp(double targetValue) const;
    bool Contains(double number) const;
    double Lerp(float alpha) const;
    double LerpUnclamped(float alpha) const;
    DoubleRange Union(const DoubleRange& rhs) const;
    // Orders bounds that configuration data stored reversed.
    void Validate();

    // Stored as "min" and "max". An infinite bound is left out (JSON has no infinity) and an absent one
    // keeps its value, so a range that starts unbounded reads back as it was written. Both bounds stored
    // with the minimum above the maximum are refused (the reader logs it): the range keeps its value.
    void Fields(engine::FieldVisitor& v);

    bool operator==(const DoubleRange&) const = default;
};

}  // namespace bw
