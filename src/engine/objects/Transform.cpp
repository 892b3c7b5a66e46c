/*
 * Combines the owner's local position, rotation and scale with those of its parents to give world
 * values, and converts requested world values back into local ones. Reading the world matrix
 * climbs to the root and keeps a result at each level on the way back. The setters go the other
 * way: they store a local value, then call WorldChanged so that kept matrices below are dropped.
 */
#include "engine/objects/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/objects/SceneObject.h"

namespace bw::engine {

const Transform* Transform::ParentTransform() const {
    const SceneObject* parent = owner.Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

glm::mat4 Transform::LocalMatrix() const {
    glm::mat4 matrix = glm::translate(glm::mat4(1.0f), localPosition);
    matrix *= glm::mat4_cast(localRotation);
    // The order makes a point scaled first, then rotated, then moved. With scale 2 and position
    // (5, 0, 0) and no rotation, (1, 0, 0) becomes (7, 0, 0).
    return glm::scale(matrix, localScale);
}

void Transform::SetLocalPosition(const glm::vec3& value) {
    if (value == localPosition) return;
    localPosition = value;
    WorldChanged();
}

void Transform::SetLocalRotation(const glm::quat& value) {
    // Normalized before the comparison, so the same rotation given at another length, such as (2,
    // 0, 0, 0) for (1, 0, 0, 0), drops no matrices.
    const glm::quat next = glm::normalize(value);
    if (next == localRotation) return;
    localRotation = next;
    WorldChanged();
}

void Transform::SetLocalScale(const glm::vec3& value) {
    if (value == localScale) return;
    localScale = value;
    WorldChanged();
}

void Transform::WorldChanged() {
    if (!worldKept) return;
    worldKept = false;
    for (size_t i = 0; i < owner.ChildCount(); ++i) owner.Child(i).GetTransform().WorldChanged();
}

const glm::mat4& Transform::LocalToWorld() const {
    if (!worldKept) {
        const Transform* parent = ParentTransform();
        // The recursive call fills the parent's matrix before this one is marked as kept, which
        // upholds the rule that WorldChanged relies on to stop early.
        worldMatrix = parent ? parent->LocalToWorld() * LocalMatrix() : LocalMatrix();
        worldKept = true;
    }
    return worldMatrix;
}

glm::mat4 Transform::WorldToLocal() const {
    return glm::inverse(LocalToWorld());
}

glm::vec3 Transform::Position() const {
    const Transform* parent = ParentTransform();
    // Own rotation and scale do not move the own origin, so the parent's matrix is enough. Under
    // an unrotated parent at (10, 0, 0) with scale 2, local (3, 0, 0) gives (16, 0, 0).
    return parent ? glm::vec3(parent->LocalToWorld() * glm::vec4(localPosition, 1.0f)) : localPosition;
}

glm::quat Transform::Rotation() const {
    const Transform* parent = ParentTransform();
    return parent ? parent->Rotation() * localRotation : localRotation;
}

glm::vec3 Transform::LossyScale() const {
    const Transform* parent = ParentTransform();
    return parent ? parent->LossyScale() * localScale : localScale;
}

void Transform::SetPosition(const glm::vec3& world) {
    const Transform* parent = ParentTransform();
    localPosition = parent ? glm::vec3(parent->WorldToLocal() * glm::vec4(world, 1.0f)) : world;
    WorldChanged();
}

void Transform::SetRotation(const glm::quat& world) {
    const Transform* parent = ParentTransform();
    // Solves world = parent * local for local; the order of the product matters, since rotations
    // do not commute.
    localRotation = glm::normalize(parent ? glm::inverse(parent->Rotation()) * world : world);
    WorldChanged();
}

// Works from the `parent` passed in, not from the owner's link. The world values must be read
// before the move, as the getters follow the current parent. A world scale of 6 under a lossy
// scale of 2 is stored as 3.
void Transform::KeepWorldUnder(const SceneObject* parent, const glm::vec3& worldPosition,
                               const glm::quat& worldRotation, const glm::vec3& worldScale) {
    if (!parent) {
        localPosition = worldPosition;
        localRotation = worldRotation;
        localScale = worldScale;
        WorldChanged();
        return;
    }
    const Transform& parentTransform = parent->GetTransform();
    localPosition = glm::vec3(parentTransform.WorldToLocal() * glm::vec4(worldPosition, 1.0f));
    localRotation = glm::normalize(glm::inverse(parentTransform.Rotation()) * worldRotation);
    localScale = worldScale / parentTransform.LossyScale();
    WorldChanged();
}

}  // namespace bw::engine
