/*
 * Keeps a content node within its viewport in two steps: a drag shifts the content freely, then
 * AfterLayout pulls it back to the edges, applies any requested position and raises OnValueChanged
 * if the normalized result differs. Clamping waits for layout because it needs the final world
 * rectangles.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/UiLayout.h"
#include "engine/ui/UiNode.h"

namespace bw::engine {

UiNode& ScrollRect::View() const {
    return viewport ? *viewport : Node();
}

void ScrollRect::OnDrag(const UiPointer& pointer) {
    if (!content || !content->Parent()) return;
    const glm::vec2 scale = content->Parent()->WorldScale();
    glm::vec2 delta = pointer.canvasDelta / scale;
    if (!horizontal) delta.x = 0;
    if (!vertical) delta.y = 0;
    content->Rect().anchoredPosition += delta;
    // The drag wins over a position asked for earlier but not yet applied.
    pending.reset();
}

void ScrollRect::AfterLayout(UiContext& context) {
    if (!content || !content->Parent() || !content->IsActiveSelf()) return;
    const RectF view = View().WorldRect();
    const RectF box = content->WorldRect();
    const glm::vec2 scale = content->Parent()->WorldScale();
    glm::vec2 move{0, 0};
    glm::vec2 position{0, 0};
    for (int axis = 0; axis < 2; ++axis) {
        const bool enabled = axis == 0 ? horizontal : vertical;
        const float viewMin = view.Min()[axis], viewSize = view.Size()[axis];
        const float boxMin = box.Min()[axis], boxSize = box.Size()[axis];
        const float range = boxSize - viewSize;
        float targetMin;
        if (range <= 0) {
            // Fits: pinned to the left, or to the top.
            targetMin = axis == 0 ? viewMin : viewMin + viewSize - boxSize;
            position[axis] = 0;
        } else {
            float t = std::clamp((viewMin - boxMin) / range, 0.0f, 1.0f);
            if (pending && enabled) t = std::clamp((*pending)[axis], 0.0f, 1.0f);
            // With a view of 100 starting at 0 and content of 300, range is 200; t = 1 puts the
            // content's minimum at -200, so its far edge meets the view's.
            targetMin = viewMin - t * range;
            position[axis] = t;
        }
        // A switched-off axis that overflows is only measured; a pending value for it is dropped.
        if (!enabled && range > 0) {
            position[axis] = std::clamp((viewMin - boxMin) / range, 0.0f, 1.0f);
            continue;
        }
        move[axis] = targetMin - boxMin;
    }
    pending.reset();
    if (std::abs(move.x) > 1e-4f || std::abs(move.y) > 1e-4f) {
        content->Rect().anchoredPosition += move / scale;
        // The content moved after its own layout, so its subtree is laid out again.
        UiLayout::Layout(*content, context, {});
    }
    if (position != normalized) {
        normalized = position;
        OnValueChanged.Raise(normalized);
    }
}

}  // namespace bw::engine
