/*
 * Collects the children a layout group has to place and writes their rect transforms.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/ui/LayoutElement.h"
#include "engine/ui/UiNode.h"

namespace bw::engine {

std::vector<UiNode*> LayoutGroup::LayoutChildren() const {
    std::vector<UiNode*> result;
    for (const auto& child : Node().Children()) {
        if (!child->IsActiveSelf()) continue;
        const auto* element = child->GetComponent<LayoutElement>();
        if (element && element->IsEnabled() && element->ignoreLayout) continue;
        result.push_back(child.get());
    }
    return result;
}

// Anchors the child to the top left, where y runs up, hence the negation. With a centred pivot, x
// 10, width 100, yFromTop 20 and height 40 give position (60, -40).
void LayoutGroup::Place(UiNode& child, float x, float yFromTop, float width, float height) const {
    RectTransform& r = child.Rect();
    r.anchorMin = r.anchorMax = {0, 1};
    r.sizeDelta = {width, height};
    r.anchoredPosition = {x + width * r.pivot.x, -yFromTop - height * (1 - r.pivot.y)};
}

}  // namespace bw::engine
