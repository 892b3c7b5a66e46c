#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace bw::engine {

class SceneObject;

// The position, rotation and scale of a scene object, local to its parent; world values are derived
// through the parent chain.
class Transform {
public:
    explicit Transform(SceneObject& owner) : owner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    const glm::vec3& LocalPosition() const { return localPosition; }
    const glm::quat& LocalRotation() const { return localRotation; }
    const glm::vec3& LocalScale() const { return localScale; }
    void SetLocalPosition(const glm::vec3& value) { localPosition = value; }
    void SetLocalRotation(const glm::quat& value) { localRotation = glm::normalize(value); }
    void SetLocalScale(const glm::vec3& value) { localScale = value; }

    glm::vec3 Position() const;
    glm::quat Rotation() const;
    // The scale as seen in the world (exact while no rotated parent scales non-uniformly).
    glm::vec3 LossyScale() const;
    void SetPosition(const glm::vec3& world);
    void SetRotation(const glm::quat& world);

    glm::mat4 LocalMatrix() const;
    glm::mat4 LocalToWorld() const;
    glm::mat4 WorldToLocal() const;

    // Sets local values so that the world position, rotation and scale stay as they are under `parent`
    // (nullptr: the scene root). Used when an object changes parent.
    void KeepWorldUnder(const SceneObject* parent, const glm::vec3& worldPosition,
                        const glm::quat& worldRotation, const glm::vec3& worldScale);

private:
    const Transform* ParentTransform() const;

    SceneObject& owner;
    glm::vec3 localPosition{0.0f};
    glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale{1.0f};
};

}  // namespace bw::engine
