/*
 * Turns clicks into a call on one registered handler. The press records whether the UI was under
 * it and the click reads that flag, so a click relies on the press before it. The pick then asks
 * the UI again at the click's own point, and compares the handlers' boxes on the camera's plane.
 */
#include "engine/world/WorldTaps.h"

#include "engine/input/Input.h"
#include "engine/render/WorldCamera.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/world/WorldProjection.h"

namespace bw::engine {

WorldTaps::WorldTaps(Input& input, const WorldCamera& camera, UiEventSystem* ui) : camera(camera), ui(ui) {
    // A press the UI took stays the UI's, also when the screen under it closes on that tap: its release
    // must not reach the world below.
    subscriptions.push_back(
        input.OnPointerDown.Connect([this](const PointerEvent& e) { pressedOverUi = IsOverUi(e.position); }));
    subscriptions.push_back(input.OnClick.Connect([this](const PointerEvent& e) {
        if (!pressedOverUi) Tap(e.position);
    }));
}

bool WorldTaps::IsOverUi(glm::vec2 screenPoint) const {
    return ui && ui->PointerTargetAt(screenPoint);
}

ITapHandler* WorldTaps::TargetAt(glm::vec2 screenPoint) {
    if (IsOverUi(screenPoint)) return nullptr;
    const glm::vec2 point = camera.ScreenToWorld(screenPoint);
    ITapHandler* best = nullptr;
    float bestArea = 0;
    float bestDepth = 0;
    for (ITapHandler* handler : handlers.Items()) {
        if (!handler) continue;
        const Bounds bounds = handler->TapBounds();
        const RectF rect = WorldProjection::PlaneRect(bounds);
        if (!rect.Contains(point)) continue;
        const float area = rect.w * rect.h;
        const float depth = bounds.center.z;
        // Areas 4 and 9 give the tap to the 4, whatever the depths. With equal areas the smaller z
        // wins, and `<=` lets a later handler in the list replace one of the same area and depth.
        if (!best || area < bestArea || (area == bestArea && depth <= bestDepth)) {
            best = handler;
            bestArea = area;
            bestDepth = depth;
        }
    }
    return best;
}

bool WorldTaps::Tap(glm::vec2 screenPoint) {
    ITapHandler* target = TargetAt(screenPoint);
    if (target) target->OnTap();
    return target != nullptr;
}

}  // namespace bw::engine
