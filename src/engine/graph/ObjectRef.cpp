/*
 * Builds references that pair raw pointers with a lifetime, which the accessors test before giving
 * a pointer out.
 */
#include "engine/graph/ObjectRef.h"

#include "engine/objects/Component.h"
#include "engine/objects/SceneObject.h"

namespace bw::engine {

ObjectRef ObjectRef::Of(SceneObject& object) {
    ObjectRef ref;
    ref.object = &object;
    ref.life = object.Life();
    return ref;
}

// The lifetime is the component's own, not its scene object's. A component without an object still
// gives a usable reference, whose Object() is null.
ObjectRef ObjectRef::Of(Component& component) {
    ObjectRef ref;
    ref.object = component.HasObject() ? &component.Object() : nullptr;
    ref.instance = &component;
    ref.life = component.Life();
    return ref;
}

ObjectRef ObjectRef::Service(IReflected& service) {
    ObjectRef ref;
    ref.instance = &service;
    return ref;
}

ObjectRef ObjectRef::Held(IReflected& instance, LifetimeRef life) {
    ObjectRef ref;
    ref.instance = &instance;
    ref.life = std::move(life);
    return ref;
}

}  // namespace bw::engine
