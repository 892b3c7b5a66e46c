#pragma once

#include "foundation/Event.h"
#include "foundation/EventBase.h"

namespace bw {

// Observable state. `IReactive<>` is the untyped form: its change event is seen through the untyped event
// base, so that listeners without arguments can be added to it. `IReactive<T>` gives the same event typed.
template <class T = void>
class IReactive;

template <>
class IReactive<void> {
public:
    virtual ~IReactive() = default;
    virtual EventBase& OnChanged() = 0;

protected:
    IReactive() = default;
    IReactive(const IReactive&) = default;
    IReactive& operator=(const IReactive&) = default;
};

template <class T>
class IReactive : public virtual IReactive<> {
public:
    Event<const T&>& OnChanged() override = 0;
};

}  // namespace bw
