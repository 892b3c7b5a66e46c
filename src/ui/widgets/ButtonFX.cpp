/*
 * Plays tweens when a control is pressed and released. Enabling finds the control, subscribes to
 * its two signals and stores the nodes to scale and turn, each with a lifetime reference because
 * the raw pointers cannot tell when a node is gone. Scale and shake tweens share one set and turns
 * use another; a press or a release kills both sets before it starts new tweens, so an old one
 * does not write against them. The canvas raised by a press gives up its own sorting once the
 * release's scaling completes.
 */
#include "ui/widgets/ButtonFX.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/FieldVisitor.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "ui/controls/ISelectablePlus.h"

namespace bw {

namespace {

// Every text of the subtree builds its geometry again at its next draw, at the scale it then has.
void RefreshTexts(engine::UiNode& node) {
    for (const auto& component : node.Components()) {
        if (auto* text = dynamic_cast<engine::Text*>(component.get())) text->SetMeshDirty();
    }
    for (const auto& child : node.Children()) RefreshTexts(*child);
}

}  // namespace

void ButtonFX::Fields(engine::FieldVisitor& v) {
    v("pressScalePlace", pressScalePlace);
    v("pressRotationPlace", pressRotationPlace);
    v("pressRotation", pressRotation);
    v("pressRestoreRotationDuration", pressRestoreRotationDuration);
}

void ButtonFX::OnEnable() {
    engine::UiNode* own = WidgetNode(*this, {});
    ISelectablePlus* found = own ? own->GetComponentInParent<ISelectablePlus>() : nullptr;
    if (!found) {
        SetEnabled(false);
        return;
    }
    selectablePlus = found;
    // The same control seen as a component. It serves as the check that the raw `selectablePlus`
    // may still be used, so test it before following that pointer.
    selectable = dynamic_cast<engine::UiComponent*>(found);
    pressed = found->OnPressed().Subscribe([this] { AnimatePress(); });
    released = found->OnReleased().Subscribe([this] { AnimateRelease(); });
    // An empty path means the control's node here, not this object's, which may lie below the
    // control.
    scalePlace = pressScalePlace.empty() ? &found->ControlNode() : WidgetNode(*this, pressScalePlace);
    scalePlaceLife = scalePlace ? scalePlace->Life() : engine::LifetimeRef();
    rotationPlace =
        pressRotationPlace.empty() ? &found->ControlNode() : WidgetNode(*this, pressRotationPlace);
    rotationPlaceLife = rotationPlace ? rotationPlace->Life() : engine::LifetimeRef();
    // Taken once at enabling and not at each press, so a release returns to this angle however far
    // repeated presses have turned the node.
    if (rotationPlace) pressRotationInitial = rotationPlace->Rect().localRotation;
}

void ButtonFX::OnDisable() {
    pressed.Reset();
    released.Reset();
}

engine::UiNode* ButtonFX::ScalePlace() const {
    return scalePlaceLife.IsAlive() ? scalePlace : nullptr;
}

engine::UiNode* ButtonFX::RotationPlace() const {
    return rotationPlaceLife.IsAlive() ? rotationPlace : nullptr;
}

void ButtonFX::LiftButton() {
    if (!selectable) return;
    engine::UiNode& node = selectablePlus->ControlNode();
    // The canvas is looked up or added at the first press, and later presses reuse it.
    if (!buttonCanvas) {
        engine::Canvas* canvas = node.GetComponent<engine::Canvas>();
        buttonCanvas = canvas ? canvas : &node.AddComponent<engine::Canvas>();
    }
    engine::Canvas* canvas = buttonCanvas.Get();
    const engine::Canvas* root = canvas->RootCanvas();
    // A canvas that is its own root has no canvas above it to be placed over, so its sorting stays
    // as it is. Otherwise a root at order 5 puts the button at 6.
    if (root == canvas) return;
    canvas->overrideSorting = true;
    canvas->sortingOrder = root->sortingOrder + 1;
}

void ButtonFX::AnimatePress() {
    LiftButton();
    placeTweens.Kill();
    turnTweens.Kill();
    engine::TweenManager* tweens = WidgetTweens(*this);
    engine::UiNode* turning = RotationPlace();
    if (turning && tweens && std::abs(pressRotation) > Negligible) {
        // The goal is relative to the present angle: with a pressRotation of 5, a press at 0 aims
        // at 5, and another press caught at 3 aims at 8.
        auto turn = engine::UiTweens::Rotation(*tweens, *turning,
                                               turning->Rect().localRotation + pressRotation, TurnSeconds);
        turn->SetEase(engine::Ease::InOutSine);
        turnTweens.Add(turn);
    }
    engine::UiNode* place = ScalePlace();
    if (!place || !tweens) return;
    if (selectable) RefreshTexts(selectablePlus->ControlNode());
    // The pop and the settle together last 0.2 seconds: up to about 1.414, then down to about
    // 0.874, where the button rests until it is released.
    auto pop = std::make_shared<engine::Tweener<glm::vec2>>(
        nullptr, [place](const glm::vec2& s) { place->Rect().localScale = s; }, glm::vec2(PopScale),
        PopSeconds);
    pop->SetEase(engine::Ease::OutSine);
    auto settle = std::make_shared<engine::Tweener<glm::vec2>>(
        nullptr, [place](const glm::vec2& s) { place->Rect().localScale = s; }, glm::vec2(SettleScale),
        SettleSeconds);
    settle->From(glm::vec2(PopScale)).SetEase(engine::Ease::InOutQuad);
    // Starting at the current scale avoids a jump when a press interrupts a release that is still
    // scaling back. The settle can name a fixed start, since it follows the end of the pop.
    pop->From(place->Rect().localScale);
    auto sequence = tweens->CreateSequence();
    sequence->Append(pop).Append(settle);
    // The setters hold a raw pointer to the node, so the sequence is tied to the node's life.
    sequence->SetLink(place->Life());
    placeTweens.Add(sequence);
}

void ButtonFX::AnimateRelease() {
    if (!IsActiveAndEnabled()) return;
    placeTweens.Kill();
    turnTweens.Kill();
    engine::TweenManager* tweens = WidgetTweens(*this);
    if (engine::UiNode* turning = RotationPlace()) {
        if (!tweens || pressRestoreRotationDuration < Negligible) {
            turning->Rect().localRotation = pressRotationInitial;
        } else {
            auto back = engine::UiTweens::Rotation(*tweens, *turning, pressRotationInitial,
                                                   pressRestoreRotationDuration);
            turnTweens.Add(back);
        }
    }
    engine::UiNode* place = ScalePlace();
    if (!place || !tweens) return;
    auto back = engine::UiTweens::Scale(*tweens, *place, glm::vec2(1), ReleaseSeconds);
    back->SetEase(engine::Ease::InOutSine);
    // Sorting is given back on completion and not at the release itself, so the button stays above
    // its neighbours until its scale is 1 again.
    back->OnComplete([this] {
        if (engine::Canvas* canvas = buttonCanvas.Get()) canvas->overrideSorting = false;
    });
    placeTweens.Add(back);
}

void ButtonFX::AnimateNo() {
    placeTweens.Kill(true);
    engine::UiNode* place = ScalePlace();
    engine::TweenManager* tweens = WidgetTweens(*this);
    if (!place || !tweens) return;
    const glm::vec2 size = place->LayoutRect().Size();
    // The swing follows the shorter side, so wide buttons do not shake further than their height
    // suggests: 200 by 80 gives 0.125 * 80 = 10 units, along x only.
    const float strength = NoStrength * std::min(size.x, size.y);
    placeTweens.Add(engine::UiTweens::ShakeAnchoredPosition(*tweens, *place, {strength, 0}, NoSeconds,
                                                            NoVibrations, true));
}

}  // namespace bw
