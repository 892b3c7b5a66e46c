/*
 * Writes one blink phase into both highlight materials on each update, and phase 0 when destroyed.
 * The colour is set on the material itself, so whatever shares that material pulses in step.
 */
#include "scene/StyleView.h"

#include <cmath>

#include "engine/loop/FrameLoop.h"
#include "engine/objects/World.h"

namespace bw {

namespace {

void Tint(const BlinkingMaterial& blinking, float at) {
    if (engine::Material* material = blinking.material.Get()) material->color = blinking.colors.Evaluate(at);
}

}  // namespace

void StyleView::Fields(engine::FieldVisitor& v) {
    v("info", info);
}

void StyleView::Update() {
    const StyleInfo* style = info.Get();
    if (!style) return;
    const double now = GetWorld().Loop().GetTime().UnscaledNow();
    // Maps the sine from -1..1 to the gradient's 0..1: a sine of 0 gives 0.5.
    const float at = static_cast<float>(std::sin(now * style->blinkSpeed) * 0.5 + 0.5);
    Tint(style->highlightOwned, at);
    Tint(style->highlightVacant, at);
}

void StyleView::OnDestroy() {
    const StyleInfo* style = info.Get();
    if (!style) return;
    Tint(style->highlightOwned, 0);
    Tint(style->highlightVacant, 0);
}

}  // namespace bw
