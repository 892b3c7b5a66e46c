/*
 * Arithmetic on placements, resting on one relation: a corner lies at parent size times anchor,
 * plus offset. Placements with different anchors are therefore compared or clamped only with a
 * parent size at hand, while interpolation works on the four vectors directly.
 */
#include "ui/layout/RectGeometry.h"

#include <algorithm>

#include "engine/ui/UiNode.h"

namespace bw {
namespace {

float SqrLength(glm::vec2 v) {
    return v.x * v.x + v.y * v.y;
}

// Accepts bounds in the wrong order, which std::clamp does not: the low bound is tested first, so
// 7 between 10 and 5 gives 10.
float ClampBetween(float value, float low, float high) {
    if (value < low) return low;
    if (value > high) return high;
    return value;
}

}  // namespace

const RectGeometry RectGeometry::Full{{0, 0}, {1, 1}};

void RectGeometry::Apply(engine::RectTransform& rect) const {
    rect.anchorMin = anchorMin;
    rect.anchorMax = anchorMax;
    rect.SetOffsetMin(offsetMin);
    rect.SetOffsetMax(offsetMax);
}

void RectGeometry::Apply(engine::UiNode& node) const {
    Apply(node.Rect());
}

RectGeometry RectGeometry::Lerp(const RectGeometry& a, const RectGeometry& b, float t) {
    return LerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f));
}

// A t outside 0..1 goes on past a or b, as an overshooting animation needs.
RectGeometry RectGeometry::LerpUnclamped(const RectGeometry& a, const RectGeometry& b, float t) {
    return {a.anchorMin + (b.anchorMin - a.anchorMin) * t, a.anchorMax + (b.anchorMax - a.anchorMax) * t,
            a.offsetMin + (b.offsetMin - a.offsetMin) * t, a.offsetMax + (b.offsetMax - a.offsetMax) * t};
}

void RectGeometry::SetInvariantAnchorMin(glm::vec2 anchor, glm::vec2 parentSize) {
    // The offset must change first, since it needs the old anchor. In a parent 100 wide, moving
    // the anchor from 0 to 0.5 turns offset 10 into 10 + 100 * (0 - 0.5) = -40, and the corner
    // stays at 10.
    offsetMin += parentSize * (anchorMin - anchor);
    anchorMin = anchor;
}

void RectGeometry::SetInvariantAnchorMax(glm::vec2 anchor, glm::vec2 parentSize) {
    offsetMax += parentSize * (anchorMax - anchor);
    anchorMax = anchor;
}

float RectGeometry::SqrDistance(const RectGeometry& other, glm::vec2 parentSize) const {
    // Anchor differences become canvas units before the offsets are added, so two placements that
    // differ in anchors but share corners are at distance 0.
    return SqrLength(parentSize * (anchorMin - other.anchorMin) + (offsetMin - other.offsetMin)) +
           SqrLength(parentSize * (anchorMax - other.anchorMax) + (offsetMax - other.offsetMax));
}

RectGeometry RectGeometry::Clamp(const RectGeometry& min, const RectGeometry& max,
                                 glm::vec2 parentSize) const {
    RectGeometry low = min;
    RectGeometry high = max;
    // Offsets can be compared only from the same anchors, so copies of both bounds are moved onto
    // this placement's. The result keeps these anchors too.
    low.SetInvariantAnchorMin(anchorMin, parentSize);
    low.SetInvariantAnchorMax(anchorMax, parentSize);
    high.SetInvariantAnchorMin(anchorMin, parentSize);
    high.SetInvariantAnchorMax(anchorMax, parentSize);
    RectGeometry result = *this;
    // The four components are clamped independently of one another.
    result.offsetMin.x = ClampBetween(offsetMin.x, low.offsetMin.x, high.offsetMin.x);
    result.offsetMin.y = ClampBetween(offsetMin.y, low.offsetMin.y, high.offsetMin.y);
    result.offsetMax.x = ClampBetween(offsetMax.x, low.offsetMax.x, high.offsetMax.x);
    result.offsetMax.y = ClampBetween(offsetMax.y, low.offsetMax.y, high.offsetMax.y);
    return result;
}

}  // namespace bw
