#pragma once

#include <cstdint>
#include <memory>

#include "engine/reflect/IReflected.h"

namespace bw {

// A value for every integer index (a level, a step, a count). Shift, ShiftIndex and Scale change the
// sequence they act on and return it; a Clone taken before keeps the former state. A sequence is stored
// with its kind ("$type"), so that a record can hold any registered kind (SequenceTypes).
template <class T>
class ISequence : public engine::IReflected {
public:
    virtual T operator[](int32_t index) const = 0;
    virtual int32_t GetIndex(T value) const = 0;
    virtual T Sum(int32_t count) const = 0;
    virtual T Sum(int32_t startIndex, int32_t count) const = 0;
    virtual ISequence& Shift(T delta) = 0;
    virtual ISequence& ShiftIndex(int32_t delta) = 0;
    virtual ISequence& Scale(T ratio) = 0;
    virtual std::unique_ptr<ISequence> Clone() const = 0;
};

using IDoubles = ISequence<double>;
using IFloats = ISequence<float>;
using IInts = ISequence<int32_t>;

}  // namespace bw
