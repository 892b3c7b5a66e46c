#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"

namespace bw {

namespace engine {
class UiImage;
class UiText;
}  // namespace engine

class CameraController;
class CartController;
class CartView;
class WorldAnchor;

// The fill counter over one supply cart: its icon and "items/capacity", redrawn at every item added or
// taken. It keeps its full size up to the camera size it was designed for and shrinks as the camera
// zooms out, its offset from the cart following the zoom.
class CartOverlay final : public engine::Component, public engine::IInjectable {
public:
    engine::Handle<engine::UiImage> icon;
    engine::Handle<engine::UiText> label;
    engine::Handle<WorldAnchor> worldAnchor;
    float scaleCameraSize = 10;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

    // The overlay's scale and the anchor's offset for the camera's size now.
    void ApplyScale();

protected:
    void Start() override;
    void Update() override { ApplyScale(); }
    void OnDestroy() override;

private:
    void UpdateLabel();

    CartView* cartView = nullptr;
    CartController* cart = nullptr;
    CameraController* camera = nullptr;
    glm::vec2 worldAnchorCanvasOffsetInitial{0, 0};
    engine::Subscription added;
    engine::Subscription taken;
};

}  // namespace bw
