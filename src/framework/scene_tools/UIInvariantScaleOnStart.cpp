/*
 * Cancels the world scale on selected axes a single time, so later changes to a parent's scale
 * show.
 */
#include "framework/scene_tools/UIInvariantScaleOnStart.h"

#include <algorithm>

#include "engine/objects/SceneObject.h"
#include "engine/reflect/FieldVisitor.h"

namespace bw {

void UIInvariantScaleOnStart::Fields(engine::FieldVisitor& v) {
    v("axis", axis);
}

void UIInvariantScaleOnStart::Start() {
    engine::Transform& transform = Object().GetTransform();
    const glm::vec3 world = transform.LossyScale();
    glm::vec3 local = transform.LocalScale();
    for (int i = 0; i < 3; ++i) {
        // Bit i selects axis i: 5 picks X and Z, 0 leaves the scale unchanged. The lower bound
        // keeps a zero scale from dividing.
        if (axis & (1 << i)) local[i] /= std::max(world[i], 0.00024414062f);
    }
    transform.SetLocalScale(local);
}

}  // namespace bw
