/*
 * Places the children by writing their anchored positions, with ChildAngle giving the direction
 * and the rectangle's size the radii. Sizes of the children are read, not changed.
 */
#include "ui/layout/RadialLayout.h"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/ui/UiNode.h"

namespace bw {

float RadialLayout::ChildAngle(int index, int count) const {
    const float phase = engine::AnchorColumn(childAlignment);
    // Divided by the count, not the count less one, so a full circle does not put the last child
    // on the first: four children from -180 to 180 at phase 0 stand at -180, -90, 0 and 90.
    return angle.min +
           (angle.max - angle.min) * (phase + static_cast<float>(index)) / static_cast<float>(count);
}

void RadialLayout::Arrange(engine::UiContext&) {
    childRects.clear();
    // Every child, shown or not, so that one switched on later appears at its place.
    for (const auto& child : Node().Children()) childRects.push_back(child.get());
    const int n = static_cast<int>(childRects.size());
    // Also keeps ChildAngle from dividing by zero.
    if (n == 0) return;
    const engine::RectTransform& own = Node().Rect();
    const glm::vec2 size = Node().LayoutRect().Size();
    // The middle as seen from this rectangle's pivot: zero for a centred pivot, half the size for
    // a pivot at 0.
    const glm::vec2 centre = (glm::vec2(0.5f) - own.pivot) * size;
    for (int i = 0; i < n; ++i) {
        engine::UiNode& child = *childRects[static_cast<size_t>(i)];
        const float theta = glm::radians(ChildAngle(i, n));
        const glm::vec2 childSize = child.Rect().Compute(Node().LayoutRect()).Size();
        // Sine for x and cosine for y put 0 at the top and turn clockwise. The radius gives up
        // half the child's size: width 200 with a child of 40 leaves 80.
        child.Rect().anchoredPosition.x = centre.x + std::sin(theta) * (size.x / 2 - childSize.x / 2);
        child.Rect().anchoredPosition.y = centre.y + std::cos(theta) * (size.y / 2 - childSize.y / 2);
    }
}

}  // namespace bw
