#pragma once

#include <glm/vec2.hpp>

#include "engine/ui/UiComponent.h"

namespace bw::engine {

// Sets its canvas's scale factor from the screen: the reference resolution fills the screen, matching its
// width (0), its height (1) or a blend in between.
class CanvasScaler final : public UiComponent {
public:
    glm::vec2 referenceResolution{1080, 1920};
    float matchWidthOrHeight = 0;

    float ScaleFor(glm::vec2 screenPixels) const;
};

}  // namespace bw::engine
