#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Signal.h"
#include "engine/physics/ColliderDesc.h"
#include "engine/physics/ColliderId.h"
#include "engine/physics/PhysicsRaycastHit.h"
#include "engine/physics/QueryTriggers.h"
#include "engine/physics/TriggerEvent.h"

class b2Body;
class b2Fixture;
class b2Shape;
class b2World;

namespace bw::engine {

// The colliders of one scene in the floor plane, on Box2D: overlap queries, raycasts, trigger volumes
// and simple dynamic bodies. Step advances the simulation and then reports, per trigger, who left it and
// who entered it since the last step (all leaves first, then all entries, each in id order). Only pairs
// with a listener on one of the two are followed: a collider that gains its first listener while inside a
// volume hears that entry in the next step. A collider that is destroyed or disabled leaves every volume
// it was in at once, with its exit reported. Listeners may create, move and destroy colliders while they
// are called. Main thread only.
class PhysicsWorld {
public:
    PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;
    ~PhysicsWorld();

    ColliderId CreateCollider(const ColliderDesc& desc);
    void DestroyCollider(ColliderId id);
    bool Exists(ColliderId id) const { return colliders.contains(id); }
    size_t ColliderCount() const { return colliders.size(); }

    bool IsEnabled(ColliderId id) const;
    void SetEnabled(ColliderId id, bool enabled);
    void SetTransform(ColliderId id, glm::vec2 position, float angle);
    glm::vec2 Position(ColliderId id) const;
    float Angle(ColliderId id) const;
    glm::vec2 Velocity(ColliderId id) const;
    void SetVelocity(ColliderId id, glm::vec2 velocity);
    void ApplyImpulse(ColliderId id, glm::vec2 impulse);
    bool IsTrigger(ColliderId id) const;
    int Layer(ColliderId id) const;
    void SetLayer(ColliderId id, int layer);
    void SetMask(ColliderId id, PhysicsLayerMask mask);
    uint64_t UserData(ColliderId id) const;

    // The colliders on the layers of `mask` that overlap the shape, nearest first, at most results.size()
    // of them; returns how many were written.
    size_t OverlapCircle(glm::vec2 center, float radius, PhysicsLayerMask mask, std::span<ColliderId> results,
                         QueryTriggers triggers = QueryTriggers::Collide) const;
    size_t OverlapBox(glm::vec2 center, glm::vec2 halfExtents, float angle, PhysicsLayerMask mask,
                      std::span<ColliderId> results, QueryTriggers triggers = QueryTriggers::Collide) const;
    // The first collider the ray meets within maxDistance; a collider that holds the origin is not met.
    std::optional<PhysicsRaycastHit> Raycast(glm::vec2 origin, glm::vec2 direction, float maxDistance,
                                             PhysicsLayerMask mask = PhysicsLayers::All,
                                             QueryTriggers triggers = QueryTriggers::Collide) const;

    // Trigger events in which the collider is the trigger or the one entering or leaving.
    [[nodiscard]] Subscription OnTrigger(ColliderId id, std::function<void(const TriggerEvent&)> listener);

    void Step(float deltaTime);

private:
    struct Collider;
    using Pair = std::pair<ColliderId, ColliderId>;  // (trigger, other)

    Collider* Find(ColliderId id) const;
    static Collider* Of(b2Fixture* fixture);
    bool Meets(const Collider& a, const Collider& b) const;
    // The live collider of a fixture when a query with this mask and trigger rule sees it; null otherwise.
    const Collider* Queried(b2Fixture* fixture, PhysicsLayerMask mask, QueryTriggers triggers) const;
    size_t Overlap(const b2Shape& shape, glm::vec2 center, float angle, PhysicsLayerMask mask,
                   std::span<ColliderId> results, QueryTriggers triggers) const;
    // The trigger pairs that overlap now and that someone listens to, sorted, into `out`.
    void CurrentPairs(std::vector<Pair>& out);
    // In the world, with a listener of its trigger events.
    static bool Listened(const Collider& collider);
    // Ends every trigger pair the collider is part of and reports the exits.
    void Leave(ColliderId id);
    void Deliver(std::vector<TriggerEvent> events);

    std::unique_ptr<b2World> world;
    class LayerFilter;
    std::unique_ptr<LayerFilter> filter;
    std::map<ColliderId, std::unique_ptr<Collider>> colliders;
    // The overlapping trigger pairs of the last step that someone listens to, sorted; every step finds
    // them all again, into a buffer kept between steps.
    std::vector<Pair> pairs;
    std::vector<Pair> found;
    ColliderId nextId = 1;
    bool stepping = false;
};

}  // namespace bw::engine
