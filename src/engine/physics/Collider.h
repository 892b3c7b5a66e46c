#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Subscription.h"
#include "engine/objects/Component.h"
#include "engine/objects/Lifetime.h"
#include "engine/physics/ColliderDesc.h"
#include "engine/physics/ColliderId.h"
#include "engine/physics/TriggerEvent.h"

namespace bw::engine {

class ScenePhysics;

// A collider of a scene object in its scene's physics, in the floor plane (the world's x and z): on a
// layer, solid or a trigger, kept where its object is (moved by its owner, never by the simulation). It
// is in the world while the component is active and enabled; disabling or destroying it leaves every
// volume it was in at once. Its fields are read when it first enters the world. Trigger entries and exits
// reach every ITriggerListener on the objects of both colliders; a collider whose object has none listens
// to nothing, so that its world follows no trigger pairs for it (its overlap queries still see it).
class Collider : public Component {
public:
    bool isTrigger = false;
    int layer = 0;
    // The shape's centre relative to the object (x and z count).
    glm::vec3 center{0.0f};

    ~Collider() override;

    // The collider's id while it is in the world, else 0.
    ColliderId Id() const;
    ScenePhysics* Physics() const;
    // Moves the collider to where its object is now.
    void SyncToObject();
    // Listens to its trigger events while its object has an ITriggerListener, looked for again only when
    // the object's components changed (their number, or the last of them).
    void ListenAsObjectDoes();

    void Fields(FieldVisitor& v) override;

protected:
    // The shape in the floor plane, from the fields and the object's scale.
    virtual ColliderShape Shape() const = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Deliver(const TriggerEvent& event);
    void Release();

    ScenePhysics* physics = nullptr;
    LifetimeRef physicsLife;
    ColliderId id = 0;
    Subscription triggers;
    // The object's components as they were when `triggers` was last decided: their number and the last.
    size_t seenComponents = 0;
    const Component* seenLast = nullptr;
    LifetimeRef seenLastLife;
};

}  // namespace bw::engine
