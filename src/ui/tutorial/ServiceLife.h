#pragma once

#include "engine/di/Container.h"
#include "engine/objects/Lifetime.h"

namespace bw {

// The life of the scope that registers T, seen from `container` (itself or one of its parents): a lesson
// outlives the scopes that gave it their services, and a clean-up that runs as those scopes end must not
// reach a controller whose scope is already gone. An unbound reference when no scope registers T.
template <class T>
engine::LifetimeRef ServiceLife(engine::Container& container) {
    if (!container.IsRegistered<T>()) return {};
    engine::Container* owner = &container;
    while (owner->Parent() && owner->Parent()->IsRegistered<T>()) owner = owner->Parent();
    return owner->Life();
}

}  // namespace bw
