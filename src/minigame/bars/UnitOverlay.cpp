/*
 * Binds a bar to one unit in Start: it takes the unit's colour, sets the slider's range from the
 * health param and subscribes to the health. OnHealth then moves the fill and switches the
 * slider's object on or off, while LateUpdate keeps the size and anchor offset up to date.
 */
#include "minigame/bars/UnitOverlay.h"

#include "data/params/IParam.h"
#include "engine/di/Container.h"
#include "engine/objects/HandleField.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiNode.h"
#include "minigame/bars/BarScale.h"
#include "minigame/units/UnitView.h"
#include "ui/layout/ElementNode.h"
#include "ui/layout/WorldAnchor.h"
#include "ui/widgets/UiSlider.h"

namespace bw::minigame {

void UnitOverlay::Fields(engine::FieldVisitor& v) {
    v("unitScaleCameraSize", unitScaleCameraSize);
    v("healthSlider", healthSlider);
    v("progressImage", progressImage);
    v("sizeKoef", sizeKoef);
}

void UnitOverlay::Inject(engine::Container& container) {
    unitView = engine::Handle<UnitView>(container.TryResolve<UnitView>());
}

void UnitOverlay::Start() {
    UnitView* unit = unitView.Get();
    if (!unit) return;
    pop.Grow(*this);
    if (WorldAnchor* found = GetComponent<WorldAnchor>()) {
        anchor = engine::Handle<WorldAnchor>(found);
        found->SetAnchor(&unit->Object());
        initialOffset = found->CanvasOffset();
    }
    if (engine::UiImage* fill = progressImage.Get()) {
        fill->color = unit->HealthColor();
        if (engine::Image* image = fill->Get()) image->color = unit->HealthColor();
    }
    // A unit without health shows no bar.
    if (!unit->HealthParam()) {
        Object().SetActive(false);
        return;
    }
    if (UiSlider* bar = healthSlider.Get(); bar && bar->Get()) {
        const auto maximum = static_cast<float>(unit->HealthParam()->Value());
        // The range is set once here, so a later change of the param's value does not move the
        // maximum.
        bar->Get()->SetRange(0, maximum);
        bar->Get()->SetValueWithoutNotify(maximum);
    }
    health = unit->Health().OnChanged().Subscribe([this](const double& value) { OnHealth(value); });
    // Applies the current health without waiting for a change: with a param of 100 and health at
    // 40, the fill goes from 100 to 40.
    OnHealth(unit->Health().Value());
}

void UnitOverlay::OnHealth(double value) {
    UiSlider* bar = healthSlider.Get();
    if (!bar) return;
    if (bar->Get()) bar->Get()->SetValueWithoutNotify(static_cast<float>(value));
    // The subscription outlasts the hiding, so health that rises above 0 again brings the bar
    // back.
    bar->Object().SetActive(value > 0);
}

void UnitOverlay::LateUpdate() {
    // With 1 over a sizeKoef of 0.5 the ratio is 2: the scale stops at 1, while the offset
    // doubles.
    const BarScale scale = BarScale::Of(unitScaleCameraSize, sizeKoef, initialOffset);
    if (engine::UiNode* node = ElementNode(*this))
        node->Rect().localScale = glm::vec2(scale.scale * pop.Factor());
    if (WorldAnchor* placed = anchor.Get()) placed->SetCanvasOffset(scale.offset);
}

void UnitOverlay::OnDestroy() {
    pop.Stop();
    health.Reset();
}

}  // namespace bw::minigame
