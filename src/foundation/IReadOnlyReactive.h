#pragma once

#include <any>

#include "foundation/IReactive.h"

namespace bw {

// Observable state whose value can be read: untyped (`IReadOnlyReactive<>`) or as `T`.
template <class T = void>
class IReadOnlyReactive;

template <>
class IReadOnlyReactive<void> : public virtual IReactive<> {
public:
    // The value as an untyped object; a container gives a pointer to its live contents.
    virtual std::any UntypedValue() const = 0;
};

template <class T>
class IReadOnlyReactive : public virtual IReadOnlyReactive<>, public virtual IReactive<T> {
public:
    virtual const T& Value() const = 0;
};

}  // namespace bw
