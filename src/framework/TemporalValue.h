#pragma once

#include <functional>
#include <utility>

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
