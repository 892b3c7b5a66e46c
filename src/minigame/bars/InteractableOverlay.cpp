/*
 * Follows one object's progress and completion through subscriptions made in Start, and turns a
 * progress change into a slider animation that Update advances. LateUpdate sets the bar's scale
 * and anchor offset from the size fields and the pop's factor. Inject has to run before Start,
 * which leaves the bar unbound when it finds no object.
 */
#include "minigame/bars/InteractableOverlay.h"

#include <algorithm>

#include "engine/di/Container.h"
#include "engine/loop/FrameLoop.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/World.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiNode.h"
#include "minigame/bars/BarScale.h"
#include "minigame/objects/InteractableView.h"
#include "ui/layout/ElementNode.h"
#include "ui/layout/WorldAnchor.h"
#include "ui/widgets/UiSlider.h"

namespace bw::minigame {

void InteractableOverlay::Fields(engine::FieldVisitor& v) {
    v("unitScaleCameraSize", unitScaleCameraSize);
    v("progressSlider", progressSlider);
    v("sizeKoef", sizeKoef);
}

void InteractableOverlay::Inject(engine::Container& container) {
    view = engine::Handle<InteractableView>(container.TryResolve<InteractableView>());
}

bool InteractableOverlay::IsShown() const {
    const UiSlider* bar = progressSlider.Get();
    return bar && bar->Object().ActiveSelf();
}

void InteractableOverlay::SetShown(bool shown) {
    if (UiSlider* bar = progressSlider.Get()) bar->Object().SetActive(shown);
}

float InteractableOverlay::SliderValue() const {
    const UiSlider* bar = progressSlider.Get();
    return bar && bar->Get() ? bar->Get()->Value() : 0;
}

void InteractableOverlay::SetSlider(float value) {
    if (UiSlider* bar = progressSlider.Get(); bar && bar->Get()) bar->Get()->SetValueWithoutNotify(value);
}

void InteractableOverlay::Start() {
    InteractableView* object = view.Get();
    if (!object) return;
    pop.Grow(*this);
    if (WorldAnchor* found = GetComponent<WorldAnchor>()) {
        anchor = engine::Handle<WorldAnchor>(found);
        found->SetAnchor(&object->Object());
        found->SetAnchorOffset(object->OverlayAnchorOffset());
        // Read before LateUpdate first overwrites the anchor's offset, so that scaling starts from
        // the unscaled value and does not compound from frame to frame.
        initialOffset = found->CanvasOffset();
    }
    progress = object->Progress().OnChanged().Subscribe([this](const double& p) { OnProgress(p); });
    complete = object->IsComplete().OnChanged().Subscribe([this](const bool& done) {
        if (done) SetShown(false);
    });
    SetSlider(static_cast<float>(object->Progress().Value()));
    OnProgress(object->Progress().Value());
    // Comes last because OnProgress shows the bar for a value strictly between 0 and 1; the bar
    // starts hidden whatever the progress is.
    SetShown(false);
}

void InteractableOverlay::OnProgress(double value) {
    const auto p = static_cast<float>(value);
    if (p > 0 && p < 1 && !IsShown()) SetShown(true);
    // At progress 0.7 the fill aims for 0.6. A change during a running animation restarts it from
    // wherever the fill stands.
    targetProgress = p - Lead;
    animating = true;
    animationStart = SliderValue();
    animationTime = 0;
}

void InteractableOverlay::Update() {
    if (!animating) return;
    // Only a falling fill is eased; a target at or above the current fill is set at once.
    if (!(targetProgress < SliderValue())) {
        SetSlider(targetProgress);
        animating = false;
        return;
    }
    animationTime += AnimationSpeed * static_cast<float>(GetWorld().Loop().GetTime().Delta());
    // A full run takes 1 / 1.25 = 0.8 of loop time whatever the distance: from 0.9 to 0.6, the
    // halfway point is 0.75.
    SetSlider(animationStart + std::clamp(animationTime, 0.0f, 1.0f) * (targetProgress - animationStart));
}

void InteractableOverlay::LateUpdate() {
    const BarScale scale = BarScale::Of(unitScaleCameraSize, sizeKoef, initialOffset);
    if (engine::UiNode* node = ElementNode(*this))
        node->Rect().localScale = glm::vec2(scale.scale * pop.Factor());
    if (WorldAnchor* placed = anchor.Get()) placed->SetCanvasOffset(scale.offset);
}

void InteractableOverlay::OnDestroy() {
    pop.Stop();
    // Both callbacks capture this, so the subscriptions end with the component.
    progress.Reset();
    complete.Reset();
}

}  // namespace bw::minigame
