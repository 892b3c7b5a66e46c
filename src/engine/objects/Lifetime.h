#pragma once

#include <memory>

namespace bw::engine {

// The life of one owner (a scene object, a component, a scope). The owner keeps a Lifetime and ends it
// when it is destroyed; anyone may keep a LifetimeRef and ask whether the owner is still there, long after
// the owner itself is gone. Main thread only.
class LifetimeRef {
public:
    LifetimeRef() = default;
    // A reference that was never bound to an owner counts as alive: listeners without a target never end.
    bool IsAlive() const { return !state || *state; }
    bool IsBound() const { return static_cast<bool>(state); }

private:
    friend class Lifetime;
    explicit LifetimeRef(std::shared_ptr<const bool> state) : state(std::move(state)) {}
    std::shared_ptr<const bool> state;
};

class Lifetime {
public:
    Lifetime() : state(std::make_shared<bool>(true)) {}
    ~Lifetime() { End(); }
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    void End() { *state = false; }
    bool IsAlive() const { return *state; }
    LifetimeRef Ref() const { return LifetimeRef(state); }

private:
    std::shared_ptr<bool> state;
};

}  // namespace bw::engine
