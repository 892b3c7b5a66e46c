/*
 * Moves a slider to a new range and value, at once or as a tween during which the fill flashes to
 * its active colour and back. Awake finds the slider and its fill and sets the passive colour.
 * Refresh may be called again at any time, since it first stops what the last call started.
 */
#include "ui/widgets/SliderUI.h"

#include "engine/reflect/FieldVisitor.h"
#include "engine/render/ColorField.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"

namespace bw {

void SliderUI::Fields(engine::FieldVisitor& v) {
    v("passiveColor", passiveColor);
    v("activeColor", activeColor);
    v("duration", duration);
}

void SliderUI::Awake() {
    slider = WidgetPart<engine::Slider>(*this, {});
    engine::Slider* s = slider.Get();
    if (s && s->fillRect) fillGraphic = s->fillRect->GetComponent<engine::Graphic>();
    if (engine::Graphic* fill = fillGraphic.Get()) fill->color = passiveColor;
}

void SliderUI::Refresh(float minValue, float maxValue, float targetValue, bool isAnimated) {
    engine::Slider* s = slider.Get();
    if (!s) return;
    // A move still running would keep writing over the new one.
    tweens.Kill();
    s->SetRange(minValue, maxValue);
    engine::TweenManager* player = WidgetTweens(*this);
    if (!isAnimated || !player) {
        s->SetValue(targetValue);
        return;
    }
    auto move = std::make_shared<engine::Tweener<float>>(
        nullptr, [s](const float& value) { s->SetValue(value); }, targetValue, duration);
    // Read after SetRange, so the move starts from the value the slider holds under the new range.
    move->From(s->Value());
    move->SetLink(s->Node().Life());
    player->Play(move);
    tweens.Add(move);
    engine::Graphic* fill = fillGraphic.Get();
    // Without a fill graphic the value still moves, just without the flash.
    if (!fill) return;
    const double flash = 0.25 * duration;
    auto toActive = std::make_shared<engine::Tweener<engine::Color>>(
        [fill] { return fill->color; }, [fill](const engine::Color& c) { fill->color = c; }, activeColor,
        flash);
    auto toPassive = std::make_shared<engine::Tweener<engine::Color>>(
        [fill] { return fill->color; }, [fill](const engine::Color& c) { fill->color = c; }, passiveColor,
        flash);
    auto sequence = player->CreateSequence();
    // With a duration of 2 seconds, the fill reaches the active colour at 0.5, holds it until 1.5
    // and is passive again at 2, together with the end of the move.
    sequence->Insert(0, toActive).Insert(0.75 * duration, toPassive);
    sequence->SetLink(fill->Node().Life());
    tweens.Add(sequence);
}

}  // namespace bw
