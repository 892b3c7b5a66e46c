#pragma once

#include <string>

#include "engine/core/Subscription.h"
#include "foundation/ReactiveValue.h"
#include "scene/interaction/ActionInfo.h"
#include "scene/interaction/IAction.h"
#include "scene/interaction/IActorView.h"

namespace bw {

// The base of every action: one actor on one activity of one interactable. Disposing frees the activity
// (the interactable's stop listeners run while IsActive still holds its old value), then turns IsActive
// false and IsDisposed true; a disposed action can never be active again. The action also ends when its
// actor's life does, so a destroyed body never holds a slot.
template <class TActionInfo, class TInteractable>
class Action : public virtual IAction {
public:
    Action(TActionInfo& info, TInteractable& interactable, IActorView& actor)
        : info(info), interactable(&interactable), actor(actor) {}
    Action(const Action&) = delete;
    Action& operator=(const Action&) = delete;
    ~Action() override = default;

    const TActionInfo& Info() const override { return info; }
    TActionInfo& Info() { return info; }
    TInteractable* Interactable() const override { return interactable; }
    IActorView& ActorView() const override { return actor; }
    ReactiveValue<bool>& IsActive() override { return isActive; }
    const ReactiveValue<bool>& IsActive() const override { return isActive; }
    IReadOnlyReactive<bool>& IsDisposed() override { return isDisposed; }
    const IReadOnlyReactive<bool>& IsDisposed() const override { return isDisposed; }

    // Only the first disposal frees the activity: a later one (the last reference let go after the
    // interactable has gone) must not reach the interactable.
    void Dispose() override {
        actorEnd.Reset();
        if (isDisposed.Value()) return;
        if (interactable) interactable->StopAction(*this);
        isActive.SetValue(false);
        isDisposed.SetValue(true);
    }

    std::string ToString() const { return "Action[" + info.ToString() + "]"; }

    // For the interactable: the action now runs, and ends with its actor's life.
    void WatchActor() {
        actorEnd = actor.ActorLife().OnEnd([this] { Dispose(); });
    }
    // For the interactable: it is going away before the action.
    void ForgetInteractable() { interactable = nullptr; }

private:
    TActionInfo& info;
    TInteractable* interactable;
    IActorView& actor;
    ReactiveValue<bool> isDisposed{false};
    ReactiveValue<bool> isActive{[this](const bool& value) { return value && !isDisposed.Value(); }};
    engine::Subscription actorEnd;
};

}  // namespace bw
