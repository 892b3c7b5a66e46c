/*
 * Lets a curve read its anchor from a live scene object, asking the handle anew on each call, so a
 * moved object moves the anchor. Without the object, points pass through unchanged, as with an
 * untransformed anchor at the origin.
 */
#include "scene/modules/ObjectAnchor.h"

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

namespace bw {

glm::vec3 ObjectAnchor::Position() const {
    return object ? object->GetTransform().Position() : glm::vec3(0.0f);
}

glm::vec3 ObjectAnchor::TransformPoint(const glm::vec3& localPoint) const {
    if (!object) return localPoint;
    // The w of 1 makes the matrix apply its translation as well as rotation and scale.
    return glm::vec3(object->GetTransform().LocalToWorld() * glm::vec4(localPoint, 1.0f));
}

glm::vec3 ObjectAnchor::InverseTransformPoint(const glm::vec3& worldPoint) const {
    if (!object) return worldPoint;
    return glm::vec3(object->GetTransform().WorldToLocal() * glm::vec4(worldPoint, 1.0f));
}

std::string_view ObjectAnchor::Name() const {
    return object ? std::string_view(object->Name()) : std::string_view();
}

}  // namespace bw
