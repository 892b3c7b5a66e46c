/*
 * Runs the whole short life of one item icon, from placing it over its module to destroying its
 * own object. Start sets the picture and anchor, then hands the rest to a single delayed tween
 * that drives the scale and ends in the destruction. No other call is needed to remove the icon.
 */
#include "ui/clinic/item_overlays/ItemProducerOverlay.h"

#include "data/supplies/ItemInfo.h"
#include "engine/di/Container.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/World.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/UiImage.h"
#include "scene/ModuleView.h"
#include "ui/layout/ElementNode.h"
#include "ui/layout/WorldAnchor.h"
#include "ui/widgets/WidgetParts.h"

namespace bw {

void ItemProducerOverlay::Fields(engine::FieldVisitor& v) {
    v("icon", icon);
    v("worldAnchor", worldAnchor);
}

void ItemProducerOverlay::Inject(engine::Container& container) {
    moduleView = container.TryResolve<ModuleView>();
    // The module view and item come from the scope that ItemProducerOverlays fills for each icon.
    info = container.TryResolve<ItemInfo>();
}

void ItemProducerOverlay::Start() {
    if (engine::UiImage* image = icon.Get(); image && info && info->Icon()) image->SetSprite(*info->Icon());
    if (WorldAnchor* anchor = worldAnchor.Get(); anchor && moduleView)
        anchor->SetAnchor(&moduleView->Object());
    engine::TweenManager* tweens = WidgetTweens(*this);
    if (!tweens) {
        // Nothing could take it away later.
        GetWorld().Destroy(Object());
        return;
    }
    // Runs the scale from its initial 1 down to 0. With the delay below, the icon keeps full size
    // until 3 seconds and is gone at 3.75.
    auto tween = std::make_shared<engine::Tweener<float>>([this] { return scale; },
                                                          [this](const float& value) {
                                                              scale = value;
                                                              ApplyScale();
                                                          },
                                                          0.0f, ShrinkDuration);
    // Shrinks fast at first and then slows: halfway through, the scale is already down to 0.125.
    tween->SetEase(engine::Ease::OutCubic);
    tween->SetDelay(ShowDuration);
    // The tween's callbacks hold a bare this, so it is tied to the component's life.
    tween->SetLink(Life());
    tween->OnComplete([this] { GetWorld().Destroy(Object()); });
    tweens->Play(tween);
    shrink = tween;
}

void ItemProducerOverlay::OnDestroy() {
    // Matters when the object is destroyed before the tween has ended, for instance while the
    // delay is still running.
    if (shrink && shrink->IsActive()) shrink->Kill();
    shrink.reset();
}

void ItemProducerOverlay::ApplyScale() {
    if (engine::UiNode* node = ElementNode(*this)) node->Rect().localScale = glm::vec2(scale);
}

}  // namespace bw
