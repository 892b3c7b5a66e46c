#include "engine/physics/Collider.h"

#include <cmath>
#include <exception>

#include "engine/log/Log.h"
#include "engine/objects/SceneObject.h"
#include "engine/physics/ITriggerListener.h"
#include "engine/physics/ScenePhysics.h"
#include "engine/reflect/VectorField.h"

namespace bw::engine {
namespace {

glm::vec2 FloorPosition(const Transform& transform) {
    const glm::vec3 p = transform.Position();
    return {p.x, p.z};
}

// The turn of the object's x axis in the floor plane, counter-clockwise from the world's x.
float FloorAngle(const Transform& transform) {
    const glm::vec3 x = transform.Rotation() * glm::vec3(1.0f, 0.0f, 0.0f);
    return std::atan2(x.z, x.x);
}

}  // namespace

Collider::~Collider() {
    Release();
}

void Collider::Fields(FieldVisitor& v) {
    v("IsTrigger", isTrigger);
    v("Layer", layer);
    v("Center", center);
}

ScenePhysics* Collider::Physics() const {
    return physics && physicsLife.IsAlive() ? physics : nullptr;
}

ColliderId Collider::Id() const {
    return Physics() ? id : 0;
}

void Collider::SyncToObject() {
    ScenePhysics* world = Physics();
    if (!world || !world->World().IsEnabled(id)) return;
    const Transform& transform = Object().GetTransform();
    world->World().SetTransform(id, FloorPosition(transform), FloorAngle(transform));
}

void Collider::OnEnable() {
    if (ScenePhysics* world = Physics()) {
        world->World().SetEnabled(id, true);
        SyncToObject();
        return;
    }
    ScenePhysics& scene = ScenePhysics::Of(Object());
    physics = &scene;
    physicsLife = scene.Life();
    const Transform& transform = Object().GetTransform();
    ColliderDesc desc;
    desc.shape = Shape();
    desc.position = FloorPosition(transform);
    desc.angle = FloorAngle(transform);
    desc.layer = layer;
    desc.isTrigger = isTrigger;
    desc.body = BodyKind::Kinematic;
    id = scene.Add(*this, desc);
    ListenAsObjectDoes();
}

void Collider::ListenAsObjectDoes() {
    ScenePhysics* world = Physics();
    if (!world) return;
    // Components are appended and removed: a change leaves another number or another last one (a last one
    // destroyed and replaced at the same address has a lifetime that ended).
    const SceneObject& object = Object();
    const size_t count = object.ComponentCount();
    const Component* last = count > 0 ? &object.ComponentAt(count - 1) : nullptr;
    if (count == seenComponents && last == seenLast && (!last || seenLastLife.IsAlive())) return;
    seenComponents = count;
    seenLast = last;
    seenLastLife = last ? last->Life() : LifetimeRef();
    bool listened = false;
    for (size_t i = 0; i < count && !listened; ++i)
        listened = dynamic_cast<ITriggerListener*>(&object.ComponentAt(i)) != nullptr;
    if (!listened) {
        triggers.Reset();
    } else if (!triggers.IsActive()) {
        triggers = world->World().OnTrigger(id, [this](const TriggerEvent& event) { Deliver(event); });
    }
}

void Collider::OnDisable() {
    // Leaving at once, while every component of both objects is still there to be told.
    if (ScenePhysics* world = Physics()) world->World().SetEnabled(id, false);
}

void Collider::OnDestroy() {
    Release();
}

void Collider::Release() {
    triggers.Reset();
    seenComponents = 0;
    seenLast = nullptr;
    if (ScenePhysics* world = Physics()) world->Remove(id);
    physics = nullptr;
    id = 0;
}

void Collider::Deliver(const TriggerEvent& event) {
    ScenePhysics* world = Physics();
    if (!world) return;
    Collider* other = world->ColliderOf(event.trigger == id ? event.other : event.trigger);
    if (!other) return;
    // Listeners may add or remove components of the object: by index, each one checked afresh.
    SceneObject& object = Object();
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        auto* listener = dynamic_cast<ITriggerListener*>(&object.ComponentAt(i));
        if (!listener) continue;
        try {
            if (event.kind == TriggerEvent::Kind::Enter) {
                listener->OnTriggerEnter(*other);
            } else {
                listener->OnTriggerExit(*other);
            }
        } catch (...) {
            Log::Exception(std::current_exception(), object.Name());
        }
    }
}

}  // namespace bw::engine
