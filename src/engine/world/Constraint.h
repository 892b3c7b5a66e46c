#pragma once

#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Subscription.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/reflect/FieldVisitor.h"

namespace bw::engine {

// One transform a constraint follows, with its share of the result.
struct ConstraintSource {
    Handle<SceneObject> source;
    float weight = 1;
    void Fields(FieldVisitor& v);
};

// Moves its object after every late update to follow its sources, each by its weight; the constraint's
// own weight blends between where the object stood when the constraint was switched on (its rest) and
// the followed result. Sources that are gone or weigh nothing are left out; with none, the object rests.
class Constraint : public Component {
public:
    float weight = 1;

    bool IsActive() const { return constraintActive; }
    // Switching on takes the object's world position and rotation as its rest.
    void SetActive(bool value);
    std::vector<ConstraintSource>& Sources() { return sources; }
    // Returns the new source's index.
    size_t AddSource(SceneObject& source, float sourceWeight = 1);

    // Moves the object; the drawn world calls it after late update while the constraint is enabled.
    void Apply();

    void Fields(FieldVisitor& v) override;

protected:
    struct Pose {
        glm::vec3 position{0.0f};
        glm::quat rotation{1, 0, 0, 0};
    };
    // Where source `index` would put the object.
    virtual Pose Follow(size_t index, const Transform& source) const = 0;
    // Which parts of the pose this kind sets.
    virtual bool SetsPosition() const = 0;
    virtual bool SetsRotation() const = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    void TakeRest();

    std::vector<ConstraintSource> sources;
    bool constraintActive = true;
    bool restTaken = false;
    Pose rest;
    Subscription listed;
};

// Follows the weighted position of its sources, plus an offset.
class PositionConstraint final : public Constraint {
public:
    glm::vec3 offset{0.0f};
    void Fields(FieldVisitor& v) override;

protected:
    Pose Follow(size_t index, const Transform& source) const override;
    bool SetsPosition() const override { return true; }
    bool SetsRotation() const override { return false; }
};

// Follows the weighted rotation of its sources, then turns by an offset (Euler angles in degrees).
class RotationConstraint final : public Constraint {
public:
    glm::vec3 offset{0.0f};
    void Fields(FieldVisitor& v) override;

protected:
    Pose Follow(size_t index, const Transform& source) const override;
    bool SetsPosition() const override { return false; }
    bool SetsRotation() const override { return true; }
};

// Moves as if it were a child of each source, at that source's translation and rotation offsets (in the
// source's own space; rotations as Euler angles in degrees), without being one.
class ParentConstraint final : public Constraint {
public:
    void SetTranslationOffset(size_t index, const glm::vec3& value);
    void SetRotationOffset(size_t index, const glm::vec3& eulerDegrees);

    void Fields(FieldVisitor& v) override;

protected:
    Pose Follow(size_t index, const Transform& source) const override;
    bool SetsPosition() const override { return true; }
    bool SetsRotation() const override { return true; }

private:
    std::vector<glm::vec3> translationOffsets;
    std::vector<glm::vec3> rotationOffsets;
};

}  // namespace bw::engine
