/*
 * Shows a toggle's value by the place of a knob and the colour of a background. Enabling sets both
 * at once, a value change animates them together, and a press blends the background towards a
 * press colour. Knob and background are looked up by name at each use, and either may be missing
 * without stopping the other.
 */
#include "ui/controls/Switch.h"

#include "engine/objects/SceneObject.h"
#include "engine/objects/World.h"
#include "engine/render/ColorField.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTweens.h"
#include "ui/controls/TogglePlus.h"
#include "ui/layout/ElementNode.h"

namespace bw {

void Switch::Fields(engine::FieldVisitor& v) {
    v("Knob", knob);
    v("Background", background);
    v("RectOn", rectOn);
    v("RectOff", rectOff);
    v("ColorRange", colorRange);
    v("PressOnBlendColor", pressOnBlendColor);
    v("PressOffBlendColor", pressOffBlendColor);
    v("AnimationDuration", animationDuration);
    v("PlaceEaseOn", placeEaseOn);
    v("PlaceEaseOff", placeEaseOff);
}

void Switch::Awake() {
    engine::UiNode* node = ElementNode(*this);
    toggle = node ? node->GetComponent<engine::Toggle>() : nullptr;
    if (node) toggleLife = node->Life();
}

void Switch::OnEnable() {
    if (!toggle || !toggleLife.IsAlive()) return;
    valueChanged = toggle->OnValueChanged.Connect([this](bool on) { SetSwitchAnimated(on); });
    // Only a TogglePlus reports presses; with a plain toggle just the value changes are shown.
    if (auto* plus = dynamic_cast<TogglePlus*>(toggle)) {
        pressed = plus->OnPressed().Subscribe([this] { PressDown(); });
    }
    // The value may have changed while this was disabled and not listening, so the look is brought
    // up to date without animation.
    SetSwitchInstant(toggle->IsOn());
}

void Switch::OnDisable() {
    valueChanged.Reset();
    pressed.Reset();
}

engine::UiNode* Switch::KnobNode() const {
    if (knob.empty()) return nullptr;
    engine::SceneObject* object = Object().Find(knob);
    return object ? ElementNode(*object) : nullptr;
}

engine::Graphic* Switch::Background() const {
    engine::UiNode* node = nullptr;
    // An empty name means the graphic on this object itself, whereas an empty knob name means no
    // knob.
    if (background.empty()) {
        node = ElementNode(*this);
    } else if (engine::SceneObject* object = Object().Find(background)) {
        node = ElementNode(*object);
    }
    return node ? node->GetComponent<engine::Graphic>() : nullptr;
}

void Switch::SetSwitchInstant(bool on) {
    if (engine::UiNode* k = KnobNode()) (on ? rectOn : rectOff).Apply(*k);
    if (engine::Graphic* g = Background()) g->color = colorRange.Evaluate(on ? 1.0f : 0.0f);
}

void Switch::SetSwitchAnimated(bool on) {
    // The previous sequence is ended first, or both would write the same knob and colour.
    if (tween) tween->Kill(false);
    tween.reset();
    auto* tweens = GetWorld().Services().Find<engine::TweenManager>();
    if (!tweens) {
        SetSwitchInstant(on);
        return;
    }
    auto sequence = tweens->CreateSequence();
    // The callbacks below use this component, so the sequence is tied to its lifetime.
    sequence->SetLink(Life());
    if (engine::UiNode* k = KnobNode()) {
        // Starts from where the knob is now, so a switch reversed halfway slides back from there
        // without a jump.
        const RectGeometry from(k->Rect());
        const RectGeometry to = on ? rectOn : rectOff;
        // Here t runs from 0 to 1 in both directions. It is not clamped, so an ease that
        // overshoots to 1.1 carries the knob a tenth of the way past its target.
        auto place = std::make_shared<engine::Tweener<float>>(
            nullptr, [k, from, to](const float& t) { RectGeometry::LerpUnclamped(from, to, t).Apply(*k); },
            1.0f, animationDuration);
        place->From(0).SetEase(on ? placeEaseOn : placeEaseOff);
        // The setter holds a raw node pointer, so the tween is linked to that node's life.
        place->SetLink(k->Life());
        sequence->Insert(0, place);
    }
    if (engine::Graphic* g = Background()) {
        auto colour = std::make_shared<engine::Tweener<float>>(
            nullptr, [this, g](const float& t) { g->color = colorRange.Evaluate(t); }, on ? 1.0f : 0.0f,
            animationDuration);
        // Unlike the knob, the colour starts from the opposite end of the range: 0 to 1 when
        // turning on, 1 to 0 when turning off.
        colour->From(on ? 0.0f : 1.0f);
        colour->SetLink(g->Node().Life());
        sequence->Insert(0, colour);
    }
    sequence->OnComplete([this] { tween.reset(); });
    tween = sequence;
}

void Switch::PressDown() {
    engine::Graphic* g = Background();
    auto* tweens = GetWorld().Services().Find<engine::TweenManager>();
    if (!g || !tweens || !toggle) return;
    // The press colour follows the value the toggle has at the moment of the press.
    engine::UiTweens::GraphicColor(*tweens, *g, toggle->IsOn() ? pressOnBlendColor : pressOffBlendColor,
                                   animationDuration);
}

}  // namespace bw
