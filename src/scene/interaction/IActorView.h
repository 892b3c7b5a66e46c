#pragma once

#include "engine/objects/Lifetime.h"
#include "engine/objects/SceneObject.h"

namespace bw {

class IParamsContainer;

// Whoever acts on interactables (a unit body): its scene node, whose world position Nearest picking
// reads, and its params. An action on an interactable ends when its actor's life does, so a body that is
// destroyed never keeps a slot.
class IActorView {
public:
    virtual ~IActorView() = default;
    virtual engine::SceneObject& Node() const = 0;
    virtual IParamsContainer& Params() = 0;
    // Ends when the actor is destroyed.
    virtual engine::LifetimeRef ActorLife() const = 0;
};

}  // namespace bw
