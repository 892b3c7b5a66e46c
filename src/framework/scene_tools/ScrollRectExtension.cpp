#include "framework/scene_tools/ScrollRectExtension.h"

#include <algorithm>

#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiNode.h"

namespace bw {
namespace {

// The node's pivot in the layout space of `space`.
float PivotY(const engine::UiNode& node, const engine::UiNode& space) {
    const engine::RectF& rect = node.LayoutRect();
    const glm::vec2 pivot = rect.Min() + rect.Size() * node.Rect().pivot;
    return space.ToLayout(node.ToWorld(pivot)).y;
}

}  // namespace

float ScrollRectExtension::GetElementNormalizePosition(const engine::ScrollRect& self,
                                                       const engine::UiNode& element) {
    const engine::UiNode& view = self.Node();
    if (!self.content) return 1;
    const engine::UiNode& viewport = self.viewport ? *self.viewport : view;
    const float a = PivotY(*self.content, view);
    const float b = PivotY(element, view);
    const float c = element.LayoutRect().h * (1 - element.Rect().pivot.y);
    const float range = self.content->LayoutRect().h - viewport.LayoutRect().h;
    // Content that fits has nothing to scroll (and would divide by zero).
    if (!(range > 0)) return 1;
    const float v = (a - (b + c)) / range;
    return v < 0 ? 1 : 1 - std::min(v, 1.0f);
}

}  // namespace bw
