/*
 * Turns a screen size into a canvas scale, or 1 when a side is not positive.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

namespace bw::engine {

float CanvasScaler::ScaleFor(glm::vec2 screen) const {
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    const float w = std::log2(screen.x / referenceResolution.x);
    const float h = std::log2(screen.y / referenceResolution.y);
    // Blending logarithms lets opposite ratios cancel: 2 and 0.5 matched at 0.5 give 1.
    return std::exp2(w + (h - w) * matchWidthOrHeight);
}

}  // namespace bw::engine
