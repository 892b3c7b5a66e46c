/*
 * Each frame the position, local or world, is projected on one axis, turned into an angle and set
 * as the rotation about the other.
 */
#include "ui/effects/RotationFromPosition.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/objects/SceneObject.h"

namespace bw {
namespace {

glm::vec3 Normalized(const glm::vec3& axis) {
    // A near-zero axis becomes zero instead of being divided by its tiny length.
    const float length = glm::length(axis);
    return length <= 0.00001f ? glm::vec3(0) : axis / length;
}

}  // namespace

void RotationFromPosition::Fields(engine::FieldVisitor& v) {
    v("RotationLocal", rotationLocal);
    v("RotationAxis", rotationAxis);
    v("ProjectionLocal", projectionLocal);
    v("ProjectionAxis", projectionAxis);
    v("Radius", radius);
    v("Offset", offset);
    v("Invert", invert);
}

void RotationFromPosition::OnEnable() {
    // Done only on enabling, so an axis assigned later is used at the length it has.
    rotationAxis = Normalized(rotationAxis);
    projectionAxis = Normalized(projectionAxis);
}

float RotationFromPosition::AngleAt(const glm::vec3& p) const {
    // Distance over radius is in radians: distance 2, radius 2 and offset 0 give 57.3 degrees,
    // returned negative unless inverted.
    const float degrees = glm::degrees(glm::dot(p, projectionAxis) / radius + offset * glm::pi<float>());
    return invert ? degrees : -degrees;
}

void RotationFromPosition::Update() {
    engine::Transform& transform = Object().GetTransform();
    const glm::vec3 p = projectionLocal ? transform.LocalPosition() : transform.Position();
    const glm::quat rotation = glm::angleAxis(glm::radians(AngleAt(p)), rotationAxis);
    if (rotationLocal) {
        transform.SetLocalRotation(rotation);
    } else {
        transform.SetRotation(rotation);
    }
}

}  // namespace bw
