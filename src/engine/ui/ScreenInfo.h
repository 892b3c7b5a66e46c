#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/RectF.h"

namespace bw::engine {

// The screen as the UI sees it, in pixels with the origin at the lower left: its size, the safe area that
// no notch or rounded corner covers, and the display's cut-outs. A desktop window has neither; both can
// be set to lay out and test the game as on a phone with a notch.
class ScreenInfo {
public:
    glm::ivec2 Size() const { return size; }
    void SetSize(glm::ivec2 pixels) { size = pixels; }
    // The whole screen unless a safe area was set.
    RectF SafeArea() const {
        return hasSafeArea ? safeArea : RectF{0, 0, static_cast<float>(size.x), static_cast<float>(size.y)};
    }
    void SetSafeArea(const RectF& area) {
        safeArea = area;
        hasSafeArea = true;
    }
    void ClearSafeArea() { hasSafeArea = false; }
    const std::vector<RectF>& Cutouts() const { return cutouts; }
    void SetCutouts(std::vector<RectF> rects) { cutouts = std::move(rects); }

private:
    glm::ivec2 size{450, 800};
    RectF safeArea;
    bool hasSafeArea = false;
    std::vector<RectF> cutouts;
};

}  // namespace bw::engine
