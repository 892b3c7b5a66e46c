/*
 * Lays children out in one line, with one code path for both directions: main is the axis they
 * follow, cross the other, and both index into the size vectors. Sizes reports what the group asks
 * for, while Arrange measures the children, shares out spare length and then places them. A
 * child's size on an axis the group does not control is taken from its own rectangle.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/UiLayout.h"
#include "engine/ui/UiNode.h"

namespace bw::engine {

LayoutSizes HorizontalOrVerticalLayoutGroup::Sizes(UiContext& context, float width) {
    const auto children = LayoutChildren();
    const int main = vertical ? 1 : 0;
    const int cross = 1 - main;
    const float innerWidth = width - padding.left - padding.right;
    LayoutSizes total;
    for (UiNode* child : children) {
        // A child's height can depend on its width, so a column measures with the width inside the
        // padding.
        const float childWidth = vertical ? innerWidth : child->Rect().sizeDelta.x;
        const LayoutSizes s = UiLayout::Sizes(*child, context, childWidth);
        const glm::vec2 own = child->Rect().sizeDelta;
        const bool controlMain = vertical ? childControlHeight : childControlWidth;
        const bool controlCross = vertical ? childControlWidth : childControlHeight;
        // Lengths add up along the main axis, while across it the largest child decides. A child
        // that is not controlled counts its own size as both minimum and preferred.
        total.min[main] += controlMain ? s.min[main] : own[main];
        total.preferred[main] += controlMain ? s.preferred[main] : own[main];
        total.flexible[main] += s.flexible[main];
        total.min[cross] = std::max(total.min[cross], controlCross ? s.min[cross] : own[cross]);
        total.preferred[cross] =
            std::max(total.preferred[cross], controlCross ? s.preferred[cross] : own[cross]);
        total.flexible[cross] = std::max(total.flexible[cross], s.flexible[cross]);
    }
    // The empty case is split off because size() is unsigned and 0 - 1 would wrap to a huge
    // number.
    const float gaps = children.empty() ? 0 : spacing * static_cast<float>(children.size() - 1);
    const glm::vec2 pad{padding.left + padding.right, padding.top + padding.bottom};
    total.min[main] += gaps;
    total.preferred[main] += gaps;
    total.min += pad;
    total.preferred += pad;
    return total;
}

void HorizontalOrVerticalLayoutGroup::Arrange(UiContext& context) {
    const auto children = LayoutChildren();
    if (children.empty()) return;
    const RectF rect = Node().LayoutRect();
    const glm::vec2 inner{rect.w - padding.left - padding.right, rect.h - padding.top - padding.bottom};
    const int main = vertical ? 1 : 0;
    const int cross = 1 - main;
    const bool controlMain = vertical ? childControlHeight : childControlWidth;
    const bool controlCross = vertical ? childControlWidth : childControlHeight;
    const bool expandMain = vertical ? childForceExpandHeight : childForceExpandWidth;
    const bool expandCross = vertical ? childForceExpandWidth : childForceExpandHeight;

    std::vector<glm::vec2> sizes;
    std::vector<float> flexible;
    // The early return above guarantees at least one child, so the subtraction cannot wrap.
    float used = spacing * static_cast<float>(children.size() - 1);
    float flexibleSum = 0;
    for (UiNode* child : children) {
        const float widthForHeight = vertical && controlCross ? inner.x : child->Rect().sizeDelta.x;
        const LayoutSizes s = UiLayout::Sizes(*child, context, widthForHeight);
        glm::vec2 size = child->Rect().sizeDelta;
        if (controlMain) size[main] = s.preferred[main];
        if (controlCross) {
            // A filling child takes the whole inner size. Otherwise it gets its preferred size,
            // raised to its minimum but held to the inner size: preferred 80, minimum 100 and
            // inner 90 give 90.
            const bool fill = expandCross || s.flexible[cross] > 0;
            size[cross] =
                fill ? inner[cross] : std::min(std::max(s.preferred[cross], s.min[cross]), inner[cross]);
        }
        // Forced expansion gives a weight of at least 1. A child whose main size is not controlled
        // weighs 0 and is never stretched.
        const float flex = controlMain ? std::max(s.flexible[main], expandMain ? 1.0f : 0.0f) : 0.0f;
        used += size[main];
        flexibleSum += flex;
        sizes.push_back(size);
        flexible.push_back(flex);
    }
    // What is left after sizes and gaps. When negative, children keep their sizes, start at the
    // padding and run past the end.
    const float extra = inner[main] - used;
    float start = 0;
    if (extra > 0 && flexibleSum > 0) {
        // Shared by weight: 60 spare with weights 1 and 2 adds 20 and 40.
        for (size_t i = 0; i < sizes.size(); ++i) sizes[i][main] += extra * flexible[i] / flexibleSum;
    } else if (extra > 0) {
        // Alignment along the line matters only when no child takes up the spare length.
        start = extra * (vertical ? AnchorRow(childAlignment) : AnchorColumn(childAlignment));
    }
    float along = start;
    for (size_t i = 0; i < children.size(); ++i) {
        const glm::vec2 size = sizes[i];
        const float crossAlign = vertical ? AnchorColumn(childAlignment) : AnchorRow(childAlignment);
        // A child that fills the cross axis leaves 0 here, so alignment does not move it.
        const float crossPos = (inner[cross] - size[cross]) * crossAlign;
        if (vertical) {
            Place(*children[i], padding.left + crossPos, padding.top + along, size.x, size.y);
        } else {
            Place(*children[i], padding.left + along, padding.top + crossPos, size.x, size.y);
        }
        // Uses the stretched size, so the next child begins after the space given out above.
        along += size[main] + spacing;
    }
}

}  // namespace bw::engine
