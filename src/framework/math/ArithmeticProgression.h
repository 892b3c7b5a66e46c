#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "engine/reflect/FieldVisitor.h"
#include "framework/math/MathG.h"
#include "framework/math/NumberText.h"
#include "framework/sequences/ISequence.h"

namespace bw {

// base + delta * index, in the element type's own precision; integers wrap in 32 bits.
template <MathGElement T>
class ArithmeticProgression final : public ISequence<T> {
    using M = MathG<T>;

public:
    T base{};
    T delta{};

    ArithmeticProgression() = default;
    ArithmeticProgression(T base, T delta) : base(base), delta(delta) {}
    // The progression through the two points (indexIn, valueIn) and (indexOut, valueOut).
    ArithmeticProgression(int32_t indexIn, T valueIn, int32_t indexOut, T valueOut) {
        SetDirection(indexIn, valueIn, indexOut, valueOut);
    }

    T Base() const { return base; }
    T Delta() const { return delta; }
    void Fields(engine::FieldVisitor& v) override {
        v("base", base);
        v("delta", delta);
    }

    void SetBase(T value) { base = value; }
    void SetDelta(T value) { delta = value; }

    // Integers: the step is truncated toward zero and is 0 for equal indices. Floating point: the IEEE
    // quotient, infinite or NaN for equal indices.
    ArithmeticProgression& SetDirection(int32_t indexIn, T valueIn, int32_t indexOut, T valueOut) {
        delta = M::Div(M::Sub(valueOut, valueIn), static_cast<T>(MathG<int32_t>::Sub(indexOut, indexIn)));
        base = M::Sub(valueIn, M::Mul(delta, static_cast<T>(indexIn)));
        return *this;
    }

    T operator[](int32_t index) const override { return M::Add(base, M::Mul(delta, static_cast<T>(index))); }

    int32_t GetIndex(T value) const override {
        if constexpr (std::floating_point<T>) {
            // A step below the smallest positive float counts as no step.
            if (std::abs(delta) < std::numeric_limits<float>::denorm_min()) return 0;
            return ToIndex(std::floor((value - base) / delta));
        } else {
            return M::Div(M::Sub(value, base), delta);
        }
    }

    // The total of the values at 0 ... count - 1. For integers the product of count and the two end
    // values is even, so halving it is exact.
    T Sum(int32_t count) const override {
        const T ends = M::Add((*this)[0], (*this)[MathG<int32_t>::Sub(count, 1)]);
        return M::Div(M::Mul(static_cast<T>(count), ends), static_cast<T>(2));
    }

    // The values at startIndex ... count - 1: the second argument acts as an exclusive end index.
    T Sum(int32_t startIndex, int32_t count) const override { return M::Sub(Sum(count), Sum(startIndex)); }

    ArithmeticProgression& Shift(T value) override {
        base = M::Add(base, value);
        return *this;
    }

    // The new value at i is the old value at i - k.
    ArithmeticProgression& ShiftIndex(int32_t k) override {
        base = M::Sub(base, M::Mul(delta, static_cast<T>(k)));
        return *this;
    }

    ArithmeticProgression& Scale(T ratio) override {
        base = M::Mul(base, ratio);
        delta = M::Mul(delta, ratio);
        return *this;
    }

    std::unique_ptr<ISequence<T>> Clone() const override {
        return std::make_unique<ArithmeticProgression>(*this);
    }

    std::string ToString() const { return NumberText(base) + "+" + NumberText(delta) + "*N"; }

private:
    // A quotient that is not finite or lies outside 32 bits: NaN gives 0, the rest saturates.
    template <std::floating_point F>
    static int32_t ToIndex(F quotient) {
        if (std::isnan(quotient)) return 0;
        if (quotient <= static_cast<F>(std::numeric_limits<int32_t>::min()))
            return std::numeric_limits<int32_t>::min();
        if (quotient >= static_cast<F>(std::numeric_limits<int32_t>::max()))
            return std::numeric_limits<int32_t>::max();
        return static_cast<int32_t>(quotient);
    }
};

using ArithmeticDoubles = ArithmeticProgression<double>;
using ArithmeticFloats = ArithmeticProgression<float>;
using ArithmeticInts = ArithmeticProgression<int32_t>;

}  // namespace bw
