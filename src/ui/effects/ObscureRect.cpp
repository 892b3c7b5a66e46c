/*
 * Narrows the camera's pixel rectangle to what the element leaves free. OnEnable takes the camera
 * and its starting rectangle, Update calls Apply again when the element's world rectangle changes,
 * and OnDisable restores the start.
 */
#include "ui/effects/ObscureRect.h"

#include <algorithm>

#include "engine/render/WorldCamera.h"
#include "engine/world/DrawnWorld.h"
#include "ui/layout/ElementNode.h"

namespace bw {

void ObscureRect::Fields(engine::FieldVisitor& v) {
    v("Offset", offset);
    v("Side", side);
}

void ObscureRect::OnEnable() {
    engine::DrawnWorld* drawn = engine::DrawnWorld::Of(*this);
    camera = drawn ? &drawn->Camera() : nullptr;
    if (!camera) {
        // Without a camera there is nothing to narrow, and OnDisable then skips the restore.
        SetEnabled(false);
        return;
    }
    initialViewport = camera->PixelRect();
    Apply();
}

// Follows the element's size and place, which a layout pass may change.
void ObscureRect::Update() {
    engine::UiNode* node = ElementNode(*this);
    if (node && !(node->WorldRect() == appliedFor)) Apply();
}

void ObscureRect::OnDisable() {
    if (camera) camera->SetPixelRect(initialViewport);
    camera = nullptr;
}

void ObscureRect::Apply() {
    engine::UiNode* node = ElementNode(*this);
    engine::UiRoot* ui = WorldUi(*this);
    if (!camera || !node || !ui) return;
    appliedFor = node->WorldRect();
    const float scale = ui->ScaleOf(*node);
    const float screenHeight = static_cast<float>(ui->Screen().Size().y);
    // The element in screen pixels with y up, as the canvas has it.
    const float elementLeft = (appliedFor.XMin() - offset.left) * scale;
    const float elementRight = (appliedFor.XMax() + offset.right) * scale;
    const float elementBottom = (appliedFor.YMin() - offset.bottom) * scale;
    // Each bound starts from the initial viewport, not the current one, so repeated calls do not
    // shrink the view further.
    const float elementTop = (appliedFor.YMax() + offset.top) * scale;
    // The viewport's pixel rectangle has y down.
    float left = initialViewport.XMin();
    float right = initialViewport.XMax();
    float bottom = screenHeight - initialViewport.YMax();
    float top = screenHeight - initialViewport.YMin();
    // On a screen 1080 high with a full viewport, a bottom panel reaching up to 200 gives bottom
    // 200 and top 1080, hence y 0 and height 880.
    if (side & Bottom) bottom = std::max(bottom, elementTop);
    if (side & Top) top = std::min(top, elementBottom);
    if (side & Left) left = std::max(left, elementRight);
    if (side & Right) right = std::min(right, elementLeft);
    camera->SetPixelRect(
        {left, screenHeight - top, std::max(0.0f, right - left), std::max(0.0f, top - bottom)});
}

}  // namespace bw
