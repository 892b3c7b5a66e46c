/*
 * Converts between world units, y up, and screen pixels, y down. A centre, a zoom and a pixel
 * rectangle define the mapping. Zoom changes pass through SetZoom, whose limits stay above zero
 * because the conversions divide by zoom.
 */
#include "engine/render/WorldCamera.h"

#include <algorithm>
#include <cmath>

namespace bw::engine {

void WorldCamera::SetZoom(float pixelsPerUnit) {
    zoom = std::clamp(pixelsPerUnit, minZoom, maxZoom);
}

void WorldCamera::SetZoomLimits(float minimum, float maximum) {
    minZoom = std::max(minimum, 1e-4f);
    maxZoom = std::max(maximum, minZoom);
    SetZoom(zoom);
}

float WorldCamera::OrthographicSize() const {
    return viewport.y * 0.5f / zoom;
}

void WorldCamera::SetOrthographicSize(float halfHeight) {
    // With 800 pixels of height, a half height of 10 gives zoom 40; a later resize keeps the zoom,
    // not this height.
    if (halfHeight > 0) SetZoom(viewport.y * 0.5f / halfHeight);
}

void WorldCamera::SetPixelRect(const RectF& rect) {
    origin = rect.Min();
    viewport = {static_cast<int>(std::lround(rect.w)), static_cast<int>(std::lround(rect.h))};
}

glm::vec2 WorldCamera::WorldToScreen(glm::vec2 world) const {
    const glm::vec2 d = (world - center) * zoom;
    return {origin.x + viewport.x * 0.5f + d.x, origin.y + viewport.y * 0.5f - d.y};
}

glm::vec2 WorldCamera::ScreenToWorld(glm::vec2 screen) const {
    const glm::vec2 local = screen - origin;
    return {center.x + (local.x - viewport.x * 0.5f) / zoom, center.y - (local.y - viewport.y * 0.5f) / zoom};
}

RectF WorldCamera::VisibleWorld() const {
    const glm::vec2 half{viewport.x * 0.5f / zoom, viewport.y * 0.5f / zoom};
    return RectF::FromMinMax(center - half, center + half);
}

void WorldCamera::Pan(glm::vec2 screenDelta) {
    center -= glm::vec2(screenDelta.x, -screenDelta.y) / zoom;
}

void WorldCamera::ZoomAt(glm::vec2 screenPoint, float factor) {
    if (!(factor > 0)) return;
    const glm::vec2 anchor = ScreenToWorld(screenPoint);
    SetZoom(zoom * factor);
    // The second reading uses the clamped zoom, so when a limit leaves the zoom unchanged the view
    // does not move.
    center += anchor - ScreenToWorld(screenPoint);
}

}  // namespace bw::engine
