#pragma once

#include <map>

#include "engine/core/Subscription.h"
#include "engine/loop/FrameLoop.h"
#include "engine/objects/ISceneSystem.h"
#include "engine/objects/Lifetime.h"
#include "engine/physics/PhysicsWorld.h"

namespace bw::engine {

class Collider;
class SceneObject;

// The physics of one scene: the colliders of its objects in one PhysicsWorld. In every fixed step, after
// the components' FixedUpdate, it moves each collider to where its object is and steps the world, which
// reports the trigger entries and exits to the colliders' objects.
class ScenePhysics final : public ISceneSystem {
public:
    explicit ScenePhysics(FrameLoop& loop);
    ScenePhysics(const ScenePhysics&) = delete;
    ScenePhysics& operator=(const ScenePhysics&) = delete;
    ~ScenePhysics() override;

    // The physics of the object's scene, made on first use.
    static ScenePhysics& Of(const SceneObject& object);

    PhysicsWorld& World() { return world; }
    // The collider component of a collider id, or nullptr (a collider made without a component).
    Collider* ColliderOf(ColliderId id) const;
    LifetimeRef Life() const { return life.Ref(); }

    ColliderId Add(Collider& component, const ColliderDesc& desc);
    void Remove(ColliderId id);

    void Step(float deltaTime);

private:
    PhysicsWorld world;
    std::map<ColliderId, Collider*> components;
    Subscription frame;
    // Last, so that it ends first.
    Lifetime life;
};

}  // namespace bw::engine
