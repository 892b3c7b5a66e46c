/*
 * Describes a box on a scene object as a world-space obstacle for the navigation mesh, reading the
 * object's transform on each call.
 */
#include "engine/nav/NavMeshObstacle.h"

#include <cmath>

#include <glm/mat4x4.hpp>

#include "engine/reflect/VectorField.h"

namespace bw::engine {

void NavMeshObstacle::Fields(FieldVisitor& v) {
    v("Center", center);
    v("Size", size);
}

NavObstacle NavMeshObstacle::WorldPart() const {
    const Transform& transform = Object().GetTransform();
    const glm::vec4 world = transform.LocalToWorld() * glm::vec4(center, 1.0f);
    const glm::vec3 forward = transform.Rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
    NavObstacle obstacle;
    obstacle.center = glm::vec3(world);
    obstacle.halfExtents = size * 0.5f * glm::abs(transform.LossyScale());
    // Only the heading is kept, not a tilt: a forward of (1, 0, 0) gives atan2(1, 0) = 90 degrees.
    obstacle.yawDegrees = glm::degrees(std::atan2(forward.x, forward.z));
    return obstacle;
}

}  // namespace bw::engine
