#include "ui/effects/Distortion.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/UiNode.h"

namespace bw {

void Distortion::ModifyMesh(engine::UiMesh& mesh, const engine::Graphic& graphic) {
    if (!IsActiveAndEnabled()) return;
    // The element's rectangle in the mesh's space: the pivot at the origin.
    const engine::UiNode& node = graphic.Node();
    const engine::RectF layout = node.LayoutRect();
    const glm::vec2 low = -layout.Size() * node.Rect().pivot;
    const glm::vec2 size = layout.Size();
    const glm::vec2 lb = low + offsetLeftBottom;
    const glm::vec2 lt = glm::vec2(low.x, low.y + size.y) + offsetLeftTop;
    const glm::vec2 rb = glm::vec2(low.x + size.x, low.y) + offsetRightBottom;
    const glm::vec2 rt = low + size + offsetRightTop;
    for (engine::UiVertex& v : mesh.vertices) {
        // A side of no length maps every vertex to its start, not to a division by zero.
        const float s = size.x != 0 ? (v.position.x - low.x) / size.x : 0.0f;
        const float t = size.y != 0 ? (v.position.y - low.y) / size.y : 0.0f;
        const glm::vec2 left = lb + (lt - lb) * t;
        const glm::vec2 right = rb + (rt - rb) * t;
        const glm::vec2 p = left + (right - left) * s;
        v.position = {p.x, p.y, 0};
    }
}

}  // namespace bw
