/*
 * Turns a card between two faces by a single number, t, from 0 (back) to 1 (front). SetPresented
 * picks the end and either draws it at once or runs a tween that calls Set with the values on the
 * way. Set draws the body and both faces and remembers t, from which the next animated turn
 * starts.
 */
#include "ui/clinic/profiles/ProfileCardUI.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/objects/HandleField.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiCanvasGroup.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiNode.h"

namespace bw {

namespace {

// The body's side margin at t: none at either face, 48 % of the width (a sliver of 4 %) half way.
float SideMargin(float t) {
    return (1.0f - std::cos(2.0f * std::numbers::pi_v<float> * t)) * 0.24f;
}

void SetFace(engine::UiElement* rect, engine::UiCanvasGroup* group, float scale) {
    if (rect) rect->Node().Rect().localScale = {scale, 1.0f};
    if (!group) return;
    // The root keeps a narrowing face visible for longer: at a quarter of its width it still has
    // half its opacity.
    const float alpha = std::sqrt(scale);
    group->alpha = alpha;
    if (engine::CanvasGroup* made = group->Get()) made->alpha = alpha;
}

void Stretch(engine::UiElement* rect) {
    if (!rect) return;
    engine::RectTransform& transform = rect->Node().Rect();
    transform.anchorMin = {0, 0};
    transform.anchorMax = {1, 1};
}

}  // namespace

void ProfileCardUI::Fields(engine::FieldVisitor& v) {
    v("flipDuration", flipDuration);
    v("baseRect", baseRect);
    v("backRect", backRect);
    v("backGroup", backGroup);
    v("frontRect", frontRect);
    v("frontGroup", frontGroup);
    v("isPresented", isPresented);
}

void ProfileCardUI::Awake() {
    Stretch(backRect.Get());
    Stretch(frontRect.Get());
    SetPresented(isPresented, false);
}

void ProfileCardUI::SetPresented(bool presented, bool animated) {
    isPresented = presented;
    const float target = presented ? 1.0f : 0.0f;
    flipTweens.Kill();
    engine::TweenManager* tweens = animated ? WidgetTweens(*this) : nullptr;
    if (!tweens || flipDuration <= 0) {
        Set(target);
        return;
    }
    // A turn called back at t = 0.4 runs from 0.4 to 0 and still takes the whole flipDuration.
    auto flip =
        tweens->FromTo<float>([this](const float& t) { Set(t); }, lastAnimatedT, target, flipDuration);
    flip->SetEase(engine::Ease::OutQuad);
    // The tween calls into this card, so it is tied to the card's life.
    flip->SetLink(Life());
    flipTweens.Add(flip);
}

void ProfileCardUI::Set(float t) {
    if (engine::UiElement* body = baseRect.Get()) {
        const float margin = SideMargin(t);
        engine::RectTransform& transform = body->Node().Rect();
        transform.anchorMin.x = margin;
        transform.anchorMax.x = 1.0f - margin;
    }
    // The faces never overlap: at t = 0.25 the back has scale 0.5 and the front 0, at 0.5 both are
    // 0, and at 0.75 the front has 0.5.
    SetFace(backRect.Get(), backGroup.Get(), std::clamp(1.0f - 2.0f * t, 0.0f, 1.0f));
    SetFace(frontRect.Get(), frontGroup.Get(), std::clamp(2.0f * t - 1.0f, 0.0f, 1.0f));
    lastAnimatedT = t;
}

}  // namespace bw
