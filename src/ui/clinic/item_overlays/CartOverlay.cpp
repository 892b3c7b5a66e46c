/*
 * Shows how full one cart is and fits the counter to the camera's zoom. Start points the anchor at
 * the cart, remembers the anchor's designed offset and subscribes to items being added and taken,
 * each of which rewrites the label. Scaling is separate from those events: ApplyScale runs once
 * from Start and then on every Update.
 */
#include "ui/clinic/item_overlays/CartOverlay.h"

#include <algorithm>
#include <string>

#include "data/supplies/CartInfo.h"
#include "engine/di/Container.h"
#include "engine/objects/HandleField.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/text/CompositeFormat.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "logic/supplies/CartController.h"
#include "scene/CameraController.h"
#include "scene/CartView.h"
#include "ui/layout/ElementNode.h"
#include "ui/layout/WorldAnchor.h"

namespace bw {

void CartOverlay::Fields(engine::FieldVisitor& v) {
    v("icon", icon);
    v("label", label);
    v("worldAnchor", worldAnchor);
    v("scaleCameraSize", scaleCameraSize);
}

void CartOverlay::Inject(engine::Container& container) {
    cartView = container.TryResolve<CartView>();
    cart = container.TryResolve<CartController>();
    camera = container.TryResolve<CameraController>();
}

void CartOverlay::Start() {
    if (engine::UiImage* image = icon.Get(); image && cart) image->SetSprite(cart->Info().icon);
    if (WorldAnchor* anchor = worldAnchor.Get()) {
        if (cartView) anchor->SetAnchor(&cartView->Object());
        // Kept as the fixed base for ApplyScale and read before its first call. Scaling the
        // current offset instead would multiply the factor in again on every update.
        worldAnchorCanvasOffsetInitial = glm::vec2(anchor->CanvasOffset());
    }
    UpdateLabel();
    if (cart) {
        added = cart->OnItemAdded.Subscribe(
            Listener<const ItemId*>(ListenerKey::Of<&CartOverlay::UpdateLabel>(this), Life(),
                                    [this](const ItemId*) { UpdateLabel(); }));
        taken = cart->OnItemTaken.Subscribe(
            Listener<const ItemId*>(ListenerKey::Of<&CartOverlay::UpdateLabel>(this), Life(),
                                    [this](const ItemId*) { UpdateLabel(); }));
    }
    ApplyScale();
}

void CartOverlay::OnDestroy() {
    added = {};
    taken = {};
}

void CartOverlay::UpdateLabel() {
    engine::UiText* text = label.Get();
    if (!text || !cart) return;
    int32_t count = 0;
    // Sums the amounts over the different items, not the number of kinds: 3 of one and 2 of
    // another in a cart of capacity 10 give "5/10".
    for (const auto& [item, held] : cart->HeldItems()) count += held;
    text->text = engine::CompositeFormat::FormatInvariant("{0}/{1}", count, cart->Info().capacity);
    // The field is always written, but the widget is updated only if it already exists.
    if (text->Get()) text->Get()->SetText(text->text);
}

void CartOverlay::ApplyScale() {
    // Also keeps the division below from a zero size; the last scale and offset then stay.
    if (!camera || camera->Size() <= 0) return;
    // With scaleCameraSize 10, a camera size of 20 gives 0.5, so both scale and offset are halved.
    // A size of 5 gives 2: the scale is held at 1, but the offset still doubles.
    const float ratio = scaleCameraSize / camera->Size();
    if (engine::UiNode* node = ElementNode(*this))
        node->Rect().localScale = glm::vec2(std::clamp(ratio, 0.0f, 1.0f));
    if (WorldAnchor* anchor = worldAnchor.Get())
        anchor->SetCanvasOffset(glm::vec3(worldAnchorCanvasOffsetInitial * ratio, 0));
}

}  // namespace bw
