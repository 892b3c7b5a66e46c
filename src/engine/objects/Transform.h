#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace bw::engine {

class SceneObject;

// The position, rotation and scale of a scene object, local to its parent; world values are derived
// through the parent chain. The local-to-world matrix is kept until this transform, an ancestor's or the
// parent changes, because renderers, floors and constraints read it many times a frame.
class Transform {
public:
    explicit Transform(SceneObject& owner) : owner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    const glm::vec3& LocalPosition() const { return localPosition; }
    const glm::quat& LocalRotation() const { return localRotation; }
    const glm::vec3& LocalScale() const { return localScale; }
    void SetLocalPosition(const glm::vec3& value);
    void SetLocalRotation(const glm::quat& value);
    void SetLocalScale(const glm::vec3& value);

    glm::vec3 Position() const;
    glm::quat Rotation() const;
    // The scale as seen in the world (exact while no rotated parent scales non-uniformly).
    glm::vec3 LossyScale() const;
    void SetPosition(const glm::vec3& world);
    void SetRotation(const glm::quat& world);

    glm::mat4 LocalMatrix() const;
    const glm::mat4& LocalToWorld() const;
    glm::mat4 WorldToLocal() const;

    // Sets local values so that the world position, rotation and scale stay as they are under `parent`
    // (nullptr: the scene root). Used when an object changes parent.
    void KeepWorldUnder(const SceneObject* parent, const glm::vec3& worldPosition,
                        const glm::quat& worldRotation, const glm::vec3& worldScale);
    // Drops the kept world matrix of this transform and of its descendants; the owner calls it when it
    // moves under another parent.
    void WorldChanged();

private:
    const Transform* ParentTransform() const;

    SceneObject& owner;
    glm::vec3 localPosition{0.0f};
    glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale{1.0f};
    // Kept while `worldKept`. A kept transform has kept ancestors, so a dropped one has dropped
    // descendants and WorldChanged stops at the first dropped one.
    mutable glm::mat4 worldMatrix{1.0f};
    mutable bool worldKept = false;
};

}  // namespace bw::engine
