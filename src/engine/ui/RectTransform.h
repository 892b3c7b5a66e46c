#pragma once

#include <glm/vec2.hpp>

#include "engine/render/RectF.h"

namespace bw::engine {

// Where an element sits in its parent, in canvas units with y up. The anchors are fractions of the parent's
// rectangle; the anchored position is the pivot's offset from the anchors' reference point; the size delta
// is the element's size minus the anchors' span. The offsets are the corners' distances from their anchors.
class RectTransform {
public:
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 anchoredPosition{0, 0};
    glm::vec2 sizeDelta{100, 100};
    // Scales the element and its children about the pivot, after layout.
    glm::vec2 localScale{1, 1};
    // Turns the element and its children about the pivot, after the scale: degrees counter-clockwise on
    // the screen, any value (several turns included). Layout does not see it.
    float localRotation = 0;

    glm::vec2 OffsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    glm::vec2 OffsetMax() const { return anchoredPosition + sizeDelta * (glm::vec2(1) - pivot); }
    void SetOffsetMin(glm::vec2 value);
    void SetOffsetMax(glm::vec2 value);
    // Anchors, pivot and offsets in one call.
    void Set(glm::vec2 newAnchorMin, glm::vec2 newAnchorMax, glm::vec2 newOffsetMin, glm::vec2 newOffsetMax);
    // Stretched over the whole parent.
    void Stretch() { Set({0, 0}, {1, 1}, {0, 0}, {0, 0}); }
    // Sets the size along the current anchors' span (the size delta that gives that size in the parent).
    void SetSize(glm::vec2 size, glm::vec2 parentSize);

    // The element's rectangle in the parent's space, before scaling.
    RectF Compute(const RectF& parent) const;

    bool operator==(const RectTransform&) const = default;
};

}  // namespace bw::engine
