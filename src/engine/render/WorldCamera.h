#pragma once

#include <glm/vec2.hpp>

#include "engine/render/Color.h"
#include "engine/render/RectF.h"

namespace bw::engine {

// An orthographic camera looking at the plane of the drawn world, whose y goes up the screen (a 3D point
// (x, y, z) lies at (x, z + y): see world/WorldProjection). Zoom is screen pixels per world unit, kept
// between a minimum and a maximum.
class WorldCamera {
public:
    // The camera draws into the whole screen of this size...
    void SetViewport(glm::ivec2 pixels) {
        viewport = pixels;
        origin = {0, 0};
    }
    glm::ivec2 Viewport() const { return viewport; }
    // ...or into part of it (screen pixels, y down), such as the space an opaque panel leaves free.
    void SetPixelRect(const RectF& rect);
    RectF PixelRect() const {
        return {origin.x, origin.y, static_cast<float>(viewport.x), static_cast<float>(viewport.y)};
    }
    float Aspect() const { return viewport.y > 0 ? static_cast<float>(viewport.x) / viewport.y : 1.0f; }

    glm::vec2 Center() const { return center; }
    void SetCenter(glm::vec2 world) { center = world; }
    float Zoom() const { return zoom; }
    void SetZoom(float pixelsPerUnit);
    void SetZoomLimits(float minimum, float maximum);
    // Half the visible height in world units.
    float OrthographicSize() const;
    void SetOrthographicSize(float halfHeight);

    glm::vec2 WorldToScreen(glm::vec2 world) const;
    glm::vec2 ScreenToWorld(glm::vec2 screen) const;
    // The part of the world on screen, y up.
    RectF VisibleWorld() const;

    // The colour the window is cleared to behind the world.
    Color Background() const { return background; }
    void SetBackground(Color color) { background = color; }

    // Moves the view with a drag of the pointer by screenDelta pixels: the world follows the finger.
    void Pan(glm::vec2 screenDelta);
    // Zooms by factor while the world point under screenPoint stays where it is.
    void ZoomAt(glm::vec2 screenPoint, float factor);

private:
    glm::ivec2 viewport{450, 800};
    glm::vec2 origin{0, 0};
    glm::vec2 center{0, 0};
    float zoom = 32;
    float minZoom = 1;
    float maxZoom = 1024;
    Color background = Color::FromBytes(24, 28, 44);
};

}  // namespace bw::engine
