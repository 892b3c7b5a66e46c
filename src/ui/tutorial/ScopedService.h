#pragma once

#include "engine/di/Container.h"
#include "engine/objects/Lifetime.h"

namespace bw {

// A service a lesson takes from its UI scope or a scope above it, with the life of the scope that
// registered it: the lesson outlives its scopes, and its clean-up may run after one of them ended.
template <class T>
class ScopedService {
public:
    ScopedService() = default;

    // The service of `container`'s chain; none when no scope registers it.
    static ScopedService Resolve(engine::Container& container) {
        ScopedService held;
        held.service = container.TryResolve<T>();
        if (!held.service) return held;
        engine::Container* owner = &container;
        while (owner->Parent() && owner->Parent()->IsRegistered<T>()) owner = owner->Parent();
        held.life = owner->Life();
        return held;
    }

    // nullptr once its scope has ended.
    T* Get() const { return service && life.IsAlive() ? service : nullptr; }

private:
    T* service = nullptr;
    engine::LifetimeRef life;
};

}  // namespace bw
