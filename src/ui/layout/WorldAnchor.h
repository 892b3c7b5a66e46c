#pragma once

#include <glm/vec3.hpp>

#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/reflect/VectorField.h"

namespace bw {

namespace engine {
class Canvas;
class WorldCamera;
}  // namespace engine

// Keeps an overlay element over a point of the location scene: late in every frame it projects the
// anchor's point through the canvas's camera (or the world's) and puts the element's pivot there, plus an
// offset in its parent's units. Enabled exactly while it has an anchor; it switches itself off when the
// anchor, the canvas or the camera is gone. Only overlay canvases are supported.
class WorldAnchor final : public engine::Component {
public:
    engine::SceneObject* Anchor() const { return anchor.Get(); }
    void SetAnchor(engine::SceneObject* value);
    glm::vec3 AnchorOffset() const { return anchorOffset; }
    void SetAnchorOffset(glm::vec3 value) { anchorOffset = value; }
    glm::vec3 CanvasOffset() const { return canvasOffset; }
    void SetCanvasOffset(glm::vec3 value) { canvasOffset = value; }

    void Fields(engine::FieldVisitor& v) override;

protected:
    void LateUpdate() override;

private:
    engine::WorldCamera* FindCamera(engine::Canvas& root) const;

    engine::Handle<engine::SceneObject> anchor;
    glm::vec3 anchorOffset{0, 0, 0};
    glm::vec3 canvasOffset{0, 0, 0};
};

}  // namespace bw
