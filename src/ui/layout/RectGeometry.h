#pragma once

#include <glm/vec2.hpp>

#include "engine/reflect/FieldVisitor.h"
#include "engine/reflect/VectorField.h"
#include "engine/ui/RectTransform.h"
#include "foundation/FloatRange.h"

namespace bw {

namespace engine {
class UiNode;
}

// Where an element sits in its parent, as four vectors that can be read, interpolated and written back:
// the anchors (fractions of the parent) and the corners' offsets from them (canvas units).
struct RectGeometry {
    glm::vec2 anchorMin{0, 0};
    glm::vec2 anchorMax{0, 0};
    glm::vec2 offsetMin{0, 0};
    glm::vec2 offsetMax{0, 0};

    // Stretched over the whole parent.
    static const RectGeometry Full;

    RectGeometry() = default;
    RectGeometry(glm::vec2 anchorMin, glm::vec2 anchorMax) : anchorMin(anchorMin), anchorMax(anchorMax) {}
    RectGeometry(glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 offsetMin, glm::vec2 offsetMax)
        : anchorMin(anchorMin), anchorMax(anchorMax), offsetMin(offsetMin), offsetMax(offsetMax) {}
    explicit RectGeometry(const engine::RectTransform& rect)
        : anchorMin(rect.anchorMin),
          anchorMax(rect.anchorMax),
          offsetMin(rect.OffsetMin()),
          offsetMax(rect.OffsetMax()) {}

    // Writes the anchors, then the offsets (the pivot stays).
    void Apply(engine::RectTransform& rect) const;
    void Apply(engine::UiNode& node) const;

    static RectGeometry Lerp(const RectGeometry& a, const RectGeometry& b, float t);
    static RectGeometry LerpUnclamped(const RectGeometry& a, const RectGeometry& b, float t);

    FloatRange AnchorX() const { return {anchorMin.x, anchorMax.x}; }
    FloatRange AnchorY() const { return {anchorMin.y, anchorMax.y}; }
    void SetAnchorX(const FloatRange& range) {
        anchorMin.x = range.min;
        anchorMax.x = range.max;
    }
    void SetAnchorY(const FloatRange& range) {
        anchorMin.y = range.min;
        anchorMax.y = range.max;
    }

    // Moves an anchor while its corner keeps its place in a parent of that size.
    void SetInvariantAnchorMin(glm::vec2 anchor, glm::vec2 parentSize);
    void SetInvariantAnchorMax(glm::vec2 anchor, glm::vec2 parentSize);
    // How far the corners of the two placements lie apart in a parent of that size, squared and summed.
    float SqrDistance(const RectGeometry& other, glm::vec2 parentSize) const;
    // This placement with each corner offset kept between those of min and max, all three taken on this
    // placement's anchors.
    RectGeometry Clamp(const RectGeometry& min, const RectGeometry& max, glm::vec2 parentSize) const;

    void Fields(engine::FieldVisitor& v) {
        v("AnchorMin", anchorMin);
        v("AnchorMax", anchorMax);
        v("OffsetMin", offsetMin);
        v("OffsetMax", offsetMax);
    }

    bool operator==(const RectGeometry&) const = default;
};

}  // namespace bw
