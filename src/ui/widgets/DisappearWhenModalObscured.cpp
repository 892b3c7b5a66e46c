/*
 * Fades a list of graphics and a list of canvas groups to alpha 0 or 1 whenever the modal on the
 * same object reports a change of being obscured. The subscription runs from Awake to destruction.
 * Without a modal there, nothing ever fades.
 */
#include "ui/widgets/DisappearWhenModalObscured.h"

#include "engine/objects/SceneObject.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/tween/LinkedTween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTweens.h"
#include "ui/modals/CanvasModal.h"

namespace bw {

void DisappearWhenModalObscured::Fields(engine::FieldVisitor& v) {
    v("graphicsToFade", graphicsToFade);
    v("groupsToFade", groupsToFade);
    v("styleInfo", styleInfo);
}

void DisappearWhenModalObscured::Awake() {
    if (auto* modal = Object().GetComponent<CanvasModal>()) {
        obscuredChanged = modal->OnObscured().Subscribe([this](bool obscured) { Obscured(obscured); });
    }
}

void DisappearWhenModalObscured::OnDestroy() {
    obscuredChanged.Reset();
}

void DisappearWhenModalObscured::Obscured(bool obscured) {
    // Covering and uncovering in quick succession would otherwise leave two tweens writing
    // opposite values to the same alpha.
    fades.Kill();
    const float alpha = obscured ? 0.0f : 1.0f;
    // Without a style the fades take no time.
    const double seconds = styleInfo ? (obscured ? styleInfo->durationShow : styleInfo->durationHide) : 0.0;
    engine::TweenManager* tweens = WidgetTweens(*this);
    for (const std::string& path : graphicsToFade) {
        engine::Graphic* graphic = WidgetPart<engine::Graphic>(*this, path);
        if (!graphic) continue;
        // With no tween manager the final alpha is set directly, so the part still ends up in the
        // right state.
        if (!tweens) {
            graphic->color.a = alpha;
            continue;
        }
        // Just the alpha channel is written, so a change of the graphic's red, green or blue
        // during the fade is kept.
        auto fade = engine::LinkedTween<float>(
            *tweens, graphic->Node().Life(), [graphic] { return graphic->color.a; },
            [graphic](const float& a) { graphic->color.a = a; }, alpha, seconds);
        fade->SetEase(engine::Ease::InOutQuad);
        fades.Add(fade);
    }
    for (const std::string& path : groupsToFade) {
        engine::CanvasGroup* group = WidgetPart<engine::CanvasGroup>(*this, path);
        if (!group) continue;
        if (!tweens) {
            group->alpha = alpha;
            continue;
        }
        auto fade = engine::UiTweens::GroupAlpha(*tweens, *group, alpha, seconds);
        fade->SetEase(engine::Ease::InOutQuad);
        fades.Add(fade);
    }
}

}  // namespace bw
