#pragma once

#include <algorithm>

#include <glm/vec3.hpp>

namespace bw::minigame {

// The size of a bar over the world: `unitScaleCameraSize` over `sizeKoef`, at most full size, and the
// canvas offset of its anchor in the same ratio (not clamped), so that a bar keeps its place over its body.
struct BarScale {
    float scale = 1;
    glm::vec3 offset{0, 0, 0};

    static BarScale Of(float unitScaleCameraSize, float sizeKoef, glm::vec3 initialOffset) {
        const float s = sizeKoef != 0 ? unitScaleCameraSize / sizeKoef : 0;
        return {std::clamp(s, 0.0f, 1.0f), initialOffset * s};
    }
};

}  // namespace bw::minigame
