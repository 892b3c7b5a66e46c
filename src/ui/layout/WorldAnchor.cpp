/*
 * Keeps a UI element over a point of a scene object. Late in the frame the point goes from the
 * object's space to the world, the screen, the canvas and at last the parent's units, and the
 * element is shifted by what its pivot lacks. It switches itself off when a link of that chain is
 * missing, and SetAnchor with an object switches it on again.
 */
#include "ui/layout/WorldAnchor.h"

#include <string>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "engine/log/Log.h"
#include "engine/objects/SceneObject.h"
#include "engine/render/WorldCamera.h"
#include "engine/text/CompositeFormat.h"
#include "engine/ui/Canvas.h"
#include "engine/world/DrawnWorld.h"
#include "engine/world/WorldProjection.h"
#include "ui/layout/ElementNode.h"

namespace bw {

void WorldAnchor::Fields(engine::FieldVisitor& v) {
    v("AnchorOffset", anchorOffset);
    v("CanvasOffset", canvasOffset);
}

void WorldAnchor::SetAnchor(engine::SceneObject* value) {
    anchor = value;
    SetEnabled(value != nullptr);
}

engine::WorldCamera* WorldAnchor::FindCamera(engine::Canvas& root) const {
    // A camera set on the root canvas goes before that of the drawn world.
    if (root.worldCamera) return root.worldCamera;
    engine::DrawnWorld* drawn = engine::DrawnWorld::Of(*this);
    return drawn ? &drawn->Camera() : nullptr;
}

void WorldAnchor::LateUpdate() {
    engine::UiNode* node = ElementNode(*this);
    engine::UiRoot* ui = WorldUi(*this);
    engine::SceneObject* target = anchor.Get();
    engine::Canvas* nearest = node ? engine::Canvas::Nearest(*node) : nullptr;
    // Render mode and camera are read from the root, since the nearest canvas may be nested in
    // another.
    engine::Canvas* root = nearest ? nearest->RootCanvas() : nullptr;
    engine::WorldCamera* camera = root ? FindCamera(*root) : nullptr;
    // The parent can be asked for without a node check, because a root is found only through a
    // node.
    if (!target || !ui || !root || !camera || !node->Parent()) {
        SetEnabled(false);
        return;
    }
    if (root->renderMode != engine::Canvas::RenderMode::ScreenSpaceOverlay) {
        engine::Log::Error(engine::CompositeFormat::FormatInvariant(
                               "Render mode {0} not implemented",
                               std::string(engine::Canvas::RenderModeName(root->renderMode))),
                           Object().Name());
        return;
    }
    // The 1 makes the offset a point, so it moves, turns and scales with the target.
    const glm::vec4 world = target->GetTransform().LocalToWorld() * glm::vec4(anchorOffset, 1);
    const glm::vec2 screen = camera->WorldToScreen(engine::WorldProjection::ToPlane(glm::vec3(world)));
    const float scale = ui->ScaleOf(*node);
    // Pixels become canvas units and y is flipped against the screen height: (800, 270) on a
    // height of 1080 at scale 2 gives (400, 405).
    const glm::vec2 canvasPoint{screen.x / scale,
                                (static_cast<float>(ui->Screen().Size().y) - screen.y) / scale};
    // The parent's units, where the anchored position lives; the offset is given in them.
    const glm::vec2 wanted = node->Parent()->ToLayout(canvasPoint) + glm::vec2(canvasOffset);
    const engine::RectF laidOut = node->LayoutRect();
    // Where the pivot stands in the laid-out rectangle, in the same units as the wanted point.
    const glm::vec2 pivot = laidOut.Min() + laidOut.Size() * node->Rect().pivot;
    // Adding the difference works for whatever anchors the element has: a pivot at x 100 wanted at
    // 130 adds 30.
    node->Rect().anchoredPosition += wanted - pivot;
}

}  // namespace bw
