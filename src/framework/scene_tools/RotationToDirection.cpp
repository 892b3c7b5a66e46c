/*
 * Adds a small turn to the object's local rotation on every update, scaled by the frame's time.
 */
#include "framework/scene_tools/RotationToDirection.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/objects/World.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/reflect/VectorField.h"

namespace bw {

void RotationToDirection::Fields(engine::FieldVisitor& v) {
    v("direction", direction);
    v("speed", speed);
}

void RotationToDirection::Update() {
    const float length = glm::length(direction);
    // A zero axis has no direction and would divide by zero below.
    if (!(length > 0)) return;
    const float degrees = speed * static_cast<float>(GetWorld().Loop().GetTime().Delta());
    engine::Transform& transform = Object().GetTransform();
    // Multiplying on the right turns about the object's own axis, not its parent's. At speed 90, a
    // frame of 0.5 seconds adds 45 degrees.
    transform.SetLocalRotation(transform.LocalRotation() *
                               glm::angleAxis(glm::radians(degrees), direction / length));
}

}  // namespace bw
