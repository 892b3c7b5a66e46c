#pragma once

#include <memory>

#include "engine/objects/Lifetime.h"
#include "foundation/ReactiveValue.h"
#include "scene/interaction/IAction.h"

namespace bw {

// Makes an action a body's current one for the length of a behaviour. Disposing ends the action (which
// frees its activity) and clears the body's current action only while it still is this one, so that a
// later behaviour's own action stays. Disposing again does nothing.
class TemporalAction {
public:
    using Handle = ReactiveValue<std::shared_ptr<IAction>>;

    // `handleLife` ends with the handle's owner; after it only the action is disposed.
    TemporalAction(Handle& handle, engine::LifetimeRef handleLife, std::shared_ptr<IAction> action);
    TemporalAction(const TemporalAction&) = delete;
    TemporalAction& operator=(const TemporalAction&) = delete;
    ~TemporalAction() { Dispose(); }

    void Dispose();

private:
    Handle& handle;
    engine::LifetimeRef handleLife;
    std::shared_ptr<IAction> action;
};

}  // namespace bw
