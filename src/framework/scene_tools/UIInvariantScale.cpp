/*
 * Corrects the local scale after each update. Under a parent of scale 2, local 1 becomes 0.5; the
 * next pass then multiplies by 1.
 */
#include "framework/scene_tools/UIInvariantScale.h"

#include <glm/common.hpp>

#include "engine/objects/SceneObject.h"

namespace bw {

void UIInvariantScale::LateUpdate() {
    engine::Transform& transform = Object().GetTransform();
    const glm::vec3 world = glm::clamp(transform.LossyScale(), glm::vec3(0.00024414062f), glm::vec3(4096.0f));
    transform.SetLocalScale(transform.LocalScale() * (1.0f / world));
}

}  // namespace bw
