#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "foundation/IReadWriteReactive.h"

namespace bw {

// Sets a value for the lifetime of a scope and writes the earlier value back when disposed (or
// destroyed). Each Dispose writes the initial value again, overwriting what others wrote meanwhile.
template <class T>
class TemporalValue {
public:
    TemporalValue(T initialValue, std::function<void(const T&)> valueSetter, const T& temporalValue)
        : initialValue(std::move(initialValue)), valueSetter(std::move(valueSetter)) {
        this->valueSetter(temporalValue);
    }
    // Over a reactive value: its current value is restored, and both writes raise its change events.
    TemporalValue(std::shared_ptr<IReadWriteReactive<T>> reactive, const T& temporalValue)
        : TemporalValue(
              reactive->Value(), [reactive](const T& value) { reactive->SetValue(value); }, temporalValue) {}
    TemporalValue(const TemporalValue&) = delete;
    TemporalValue& operator=(const TemporalValue&) = delete;
    ~TemporalValue() {
        if (!disposed) Dispose();
    }

    void Dispose() {
        disposed = true;
        valueSetter(initialValue);
    }

private:
    T initialValue;
    std::function<void(const T&)> valueSetter;
    bool disposed = false;
};

}  // namespace bw
