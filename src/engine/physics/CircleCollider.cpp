/*
 * Describes a circle to the collider base class as a radius and an offset in the floor plane.
 */
#include "engine/physics/CircleCollider.h"

#include <algorithm>

#include "engine/objects/SceneObject.h"
#include "engine/reflect/FieldVisitor.h"

namespace bw::engine {

void CircleCollider::Fields(FieldVisitor& v) {
    Collider::Fields(v);
    v("Radius", radius);
}

ColliderShape CircleCollider::Shape() const {
    const glm::vec3 scale = glm::abs(Object().GetTransform().LossyScale());
    // Radius 0.5 under scales 2 and 3 gives 1.5.
    return ColliderShape::Circle(radius * std::max(scale.x, scale.z),
                                 {center.x * scale.x, center.z * scale.z});
}

}  // namespace bw::engine
