/*
 * Registers the collider component types by name with a TypeRegistry, each linked to its base: box
 * and circle to Collider, Collider to Component.
 */
#include "engine/physics/PhysicsObjectTypes.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"

namespace bw::engine::PhysicsObjectTypes {

void Register(TypeRegistry& types) {
    types.Register<Collider>("Engine.Physics.Collider").Base<Component>();
    types.Register<BoxCollider>("Engine.Physics.BoxCollider").Base<Collider>();
    types.Register<CircleCollider>("Engine.Physics.CircleCollider").Base<Collider>();
}

}  // namespace bw::engine::PhysicsObjectTypes
