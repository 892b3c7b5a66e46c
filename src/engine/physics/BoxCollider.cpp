/*
 * Describes a box to the collider base class as half extents and an offset in the floor plane.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/objects/SceneObject.h"
#include "engine/reflect/VectorField.h"

namespace bw::engine {

void BoxCollider::Fields(FieldVisitor& v) {
    Collider::Fields(v);
    v("Size", size);
}

ColliderShape BoxCollider::Shape() const {
    // Absolute scale keeps the half extents positive on mirrored objects.
    const glm::vec3 scale = glm::abs(Object().GetTransform().LossyScale());
    return ColliderShape::Box({size.x * 0.5f * scale.x, size.z * 0.5f * scale.z},
                              {center.x * scale.x, center.z * scale.z});
}

}  // namespace bw::engine
