#pragma once

#include <memory>

#include "engine/di/IDisposable.h"
#include "foundation/IReadOnlyReactive.h"
#include "foundation/IReadWriteReactive.h"
#include "foundation/ReactiveValue.h"

namespace bw {

class ActionInfo;
class IActorView;
class IInteractable;

// One actor in one activity of an interactable, from the start until the actor disposes of it: disposing
// is the only way an action ends (and destroying it disposes of it). Those who watch an action without
// holding it keep a weak reference (weak_from_this).
class IAction : public engine::IDisposable, public std::enable_shared_from_this<IAction> {
public:
    ~IAction() override = default;
    virtual const ActionInfo& Info() const = 0;
    // None once the interactable is gone.
    virtual IInteractable* Interactable() const = 0;
    virtual IActorView& ActorView() const = 0;
    // Set by the actor while it performs; never true again once disposed.
    virtual ReactiveValue<bool>& IsActive() = 0;
    virtual const ReactiveValue<bool>& IsActive() const = 0;
    virtual IReadOnlyReactive<bool>& IsDisposed() = 0;
    virtual const IReadOnlyReactive<bool>& IsDisposed() const = 0;
};

// An action that makes progress from 0 to 1.
class IActionWithProgress : public virtual IAction {
public:
    virtual IReadOnlyReactive<bool>& InProgress() = 0;
    virtual const IReadOnlyReactive<bool>& InProgress() const = 0;
    virtual IReadOnlyReactive<float>& Progress() = 0;
    virtual const IReadOnlyReactive<float>& Progress() const = 0;
};

}  // namespace bw
