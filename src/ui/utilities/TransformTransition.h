#pragma once

#include <glm/vec3.hpp>

#include "engine/objects/Handle.h"
#include "engine/objects/SceneObject.h"
#include "engine/world/Curve.h"

namespace bw {

// Three curves of an offset over time.
struct AnimationVector {
    engine::Curve x;
    engine::Curve y;
    engine::Curve z;

    glm::vec3 At(float t) const { return {x.Evaluate(t), y.Evaluate(t), z.Evaluate(t)}; }
};

// Moves an object from where it is (in its parent's space, which may move meanwhile) to a target along
// an eased path plus an offset in its parent's space, and puts it under the target on arrival.
class TransformTransition {
public:
    static constexpr float ArrivedAt = 1.0f - 1.0f / 4096;

    TransformTransition(engine::SceneObject& child, engine::SceneObject& target, AnimationVector position,
                        engine::Curve ease);

    // t from 0 to 1.
    void Apply(float t);

private:
    glm::vec3 initialLocalPosition;
    engine::Handle<engine::SceneObject> child;
    engine::Handle<engine::SceneObject> source;
    engine::Handle<engine::SceneObject> target;
    AnimationVector position;
    engine::Curve ease;
};

}  // namespace bw
