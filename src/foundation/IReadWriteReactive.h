#pragma once

#include <any>

#include "foundation/IReactive.h"
#include "foundation/IReadOnlyReactive.h"

namespace bw {

// Observable state whose value can be read and written: untyped (`IReadWriteReactive<>`) or as `T`. The
// untyped write is the loading path of saved state; each implementation says what it raises.
template <class T = void>
class IReadWriteReactive;

template <>
class IReadWriteReactive<void> : public virtual IReadOnlyReactive<> {
public:
    // Throws std::bad_any_cast for an object of another kind.
    virtual void SetUntypedValue(const std::any& value) = 0;
};

// Not derived from IReadOnlyReactive<T>: a type that is both lists both.
template <class T>
class IReadWriteReactive : public virtual IReadWriteReactive<>, public virtual IReactive<T> {
public:
    virtual const T& Value() const = 0;
    virtual void SetValue(const T& value) = 0;
};

}  // namespace bw
