#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/objects/Component.h"
#include "scene/interaction/Picking.h"

namespace bw {

class IAction;
class IActorView;

// A thing in the scene that actors act on: a fixed list of activities, each taken by at most one actor
// at a time. Listening returns a subscription; resetting it forgets the callback.
class IInteractable {
public:
    using ActionCallback = std::function<void(IAction&)>;

    virtual ~IInteractable() = default;
    // The scene component the interactable belongs to; none before it is known.
    virtual engine::Component* Entity() const = 0;
    // The actions running now, in the order they started.
    virtual const std::vector<IAction*>& Actions() const = 0;
    // True with a new action on a free activity that admits the actor; false with none.
    virtual bool TryStartAction(IActorView& actor, Picking picking, std::shared_ptr<IAction>& action) = 0;
    // Frees the activity of a running action; any other action changes nothing.
    virtual void StopAction(IAction& action) = 0;
    // With `includeAlreadyStarted` the callback also hears every running action at once.
    [[nodiscard]] virtual engine::Subscription ListenActionStart(ActionCallback callback,
                                                                 bool includeAlreadyStarted) = 0;
    [[nodiscard]] virtual engine::Subscription ListenActionStop(ActionCallback callback) = 0;
};

}  // namespace bw
