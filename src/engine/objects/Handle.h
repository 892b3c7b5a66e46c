#pragma once

#include "engine/objects/Lifetime.h"

namespace bw::engine {

// A weak reference to a scene object or component: it reads gone once its target was destroyed (at the
// end of the frame in which Destroy was asked for), so listeners, tasks and messengers can ask it.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* target) : target(target), life(target ? target->Life() : LifetimeRef()) {}  // NOLINT: implicit
    Handle(T& target) : Handle(&target) {}                                                // NOLINT: implicit
    template <class U>
    Handle(const Handle<U>& other) : target(other.Get()), life(other.Life()) {}  // NOLINT: upcast

    // The target, or nullptr when there is none or it is gone.
    T* Get() const { return target && life.IsAlive() ? target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    // It had a target, and that target is destroyed.
    bool IsGone() const { return target && !life.IsAlive(); }
    LifetimeRef Life() const { return life; }
    void Reset() { *this = Handle(); }

    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }

private:
    T* target = nullptr;
    LifetimeRef life;
};

}  // namespace bw::engine

#include "engine/objects/HandleField.h"
