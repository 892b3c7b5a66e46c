/*
 * Implements the sequence interface over one stored value: reads ignore the index, sums multiply
 * the value by the count, and Shift and Scale change the value in place, which shows at every
 * index at once.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "engine/reflect/FieldVisitor.h"
#include "framework/math/MathG.h"
#include "framework/sequences/ISequence.h"

namespace bw {

// One value at every index.
template <MathGElement T>
class SingleValueSequence final : public ISequence<T> {
    using M = MathG<T>;

public:
    T value{};

    SingleValueSequence() = default;
    explicit SingleValueSequence(T value) : value(value) {}

    void Fields(engine::FieldVisitor& v) override { v("value", value); }

    T Value() const { return value; }
    void SetValue(T v) { value = v; }

    T operator[](int32_t) const override { return value; }
    // No index can be told from another by its value, so the answer is 0 even for a value the
    // sequence does not hold.
    int32_t GetIndex(T) const override { return 0; }
    // A value of 2.5 and a count of 4 give 10.
    T Sum(int32_t count) const override { return M::Mul(value, static_cast<T>(count)); }
    // The start plays no part: every run of count values totals the same.
    T Sum(int32_t, int32_t count) const override { return Sum(count); }
    SingleValueSequence& Shift(T delta) override {
        value = M::Add(value, delta);
        return *this;
    }
    SingleValueSequence& ShiftIndex(int32_t) override { return *this; }
    SingleValueSequence& Scale(T ratio) override {
        value = M::Mul(value, ratio);
        return *this;
    }
    // The copy has its own value, so a later Shift or Scale of one leaves the other alone.
    std::unique_ptr<ISequence<T>> Clone() const override {
        return std::make_unique<SingleValueSequence>(*this);
    }
};

using SingleDoubles = SingleValueSequence<double>;
using SingleFloats = SingleValueSequence<float>;
using SingleInts = SingleValueSequence<int32_t>;

}  // namespace bw
