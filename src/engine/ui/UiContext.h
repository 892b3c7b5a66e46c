#pragma once

#include <cstdint>

#include "engine/render/FontLibrary.h"
#include "engine/render/IRenderer.h"
#include "engine/render/SpriteLibrary.h"

namespace bw::engine {

// What UI components need from outside the tree during a frame: fonts for measuring, sprites for inline
// images, and for drawing the renderer and the canvas scale (pixels per canvas unit).
struct UiContext {
    FontLibrary& fonts;
    const SpriteLibrary* sprites = nullptr;
    float scale = 1;
    glm::vec2 screenSize{0, 0};
    double unscaledDelta = 0;
    // The UI root's frame, which both layout passes of one update share: what advances with time in a
    // layout pass advances once a frame.
    uint64_t frame = 0;
    IRenderer* renderer = nullptr;

    // A canvas rectangle (y up) in screen pixels (y down).
    RectF ToScreen(const RectF& r) const {
        return {r.x * scale, screenSize.y - (r.y + r.h) * scale, r.w * scale, r.h * scale};
    }
    glm::vec2 ToCanvas(glm::vec2 screen) const {
        return {screen.x / scale, (screenSize.y - screen.y) / scale};
    }
};

}  // namespace bw::engine
