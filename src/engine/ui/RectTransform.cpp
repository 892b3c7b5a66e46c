/*
 * Converts between corner offsets, sizes and the stored anchored position and size delta.
 */
#include "engine/ui/RectTransform.h"

namespace bw::engine {

// Moves the lower corner and leaves OffsetMax as it was: the size shrinks by the offset and the
// pivot shifts by its share.
void RectTransform::SetOffsetMin(glm::vec2 value) {
    const glm::vec2 offset = value - OffsetMin();
    sizeDelta -= offset;
    anchoredPosition += offset * (glm::vec2(1) - pivot);
}

void RectTransform::SetOffsetMax(glm::vec2 value) {
    const glm::vec2 offset = value - OffsetMax();
    sizeDelta += offset;
    anchoredPosition += offset * pivot;
}

void RectTransform::Set(glm::vec2 newAnchorMin, glm::vec2 newAnchorMax, glm::vec2 newOffsetMin,
                        glm::vec2 newOffsetMax) {
    anchorMin = newAnchorMin;
    anchorMax = newAnchorMax;
    // The order of these two calls is free, since each keeps the other's corner.
    SetOffsetMin(newOffsetMin);
    SetOffsetMax(newOffsetMax);
}

void RectTransform::SetSize(glm::vec2 size, glm::vec2 parentSize) {
    sizeDelta = size - parentSize * (anchorMax - anchorMin);
}

// For a parent 200 wide, anchors 0 to 1, size delta -20 and a centred pivot, the width is 180 and
// x starts at 10.
RectF RectTransform::Compute(const RectF& parent) const {
    const glm::vec2 anchorLow = parent.Min() + parent.Size() * anchorMin;
    const glm::vec2 anchorHigh = parent.Min() + parent.Size() * anchorMax;
    const glm::vec2 size = anchorHigh - anchorLow + sizeDelta;
    const glm::vec2 pivotAt = anchorLow + (anchorHigh - anchorLow) * pivot + anchoredPosition;
    const glm::vec2 min = pivotAt - size * pivot;
    return {min.x, min.y, size.x, size.y};
}

}  // namespace bw::engine
