/*
 * Turns a count of missed things into a shown or hidden badge and animates the change. SetMissed
 * and Obsolete update the count and the new mark, then both go through UpdateState, which drives
 * body and icon.
 */
#include "ui/widgets/Badge.h"

#include "engine/reflect/FieldVisitor.h"
#include "engine/tween/LinkedTween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTweens.h"

namespace bw {

void Badge::Fields(engine::FieldVisitor& v) {
    v("body", body);
    v("icon", icon);
    v("styleInfo", styleInfo);
}

void Badge::Start() {
    UpdateState(missCount > 0 && isNew);
}

void Badge::SetMissed(int count) {
    // Only a rise makes it new. From 0 to 2 it shows; after Obsolete, 1 keeps it hidden and 3
    // shows it again.
    isNew = isNew || missCount < count;
    missCount = count;
    UpdateState(count > 0 && isNew);
}

// The count is kept, so the same count reported again does not bring the badge back.
void Badge::Obsolete() {
    isNew = false;
    UpdateState(false);
}

void Badge::UpdateState(bool show) {
    shown = show;
    // Running tweens are stopped first, or an unfinished show would fight the hide over the same
    // values.
    bodyTweens.Kill();
    iconTweens.Kill();
    turnTweens.Kill();
    engine::UiNode* bodyNode = WidgetNode(*this, body);
    engine::UiNode* iconNode = WidgetNode(*this, icon);
    engine::Graphic* iconGraphic = iconNode ? iconNode->GetComponent<engine::Graphic>() : nullptr;
    const float scale = show ? 1.0f : 0.0f;
    const float alpha = show ? 1.0f : 0.0f;
    const float turn = show ? 0.0f : HiddenTurn;
    engine::TweenManager* tweens = WidgetTweens(*this);
    if (!tweens) {
        if (bodyNode) bodyNode->Rect().localScale = {scale, scale};
        if (iconGraphic) iconGraphic->color.a = alpha;
        if (iconNode) iconNode->Rect().localRotation = turn;
        return;
    }
    const StyleInfo* style = styleInfo.Get();
    // Without a style the tweens last 0 seconds.
    const double seconds = style ? (show ? style->durationShow : style->durationHide) : 0.0;
    if (bodyNode) {
        auto grow = engine::UiTweens::Scale(*tweens, *bodyNode, {scale, scale}, seconds);
        grow->SetEase(show ? engine::Ease::OutBack : engine::Ease::InQuad);
        bodyTweens.Add(grow);
    }
    if (iconGraphic) {
        // Tied to the graphic's node because both lambdas hold a bare pointer to it.
        auto fade = engine::LinkedTween<float>(
            *tweens, iconGraphic->Node().Life(), [iconGraphic] { return iconGraphic->color.a; },
            [iconGraphic](const float& a) { iconGraphic->color.a = a; }, alpha, seconds);
        fade->SetEase(engine::Ease::InSine);
        iconTweens.Add(fade);
    }
    if (iconNode) {
        auto turning = engine::UiTweens::Rotation(*tweens, *iconNode, turn, seconds);
        turning->SetEase(show ? engine::Ease::OutSine : engine::Ease::InSine);
        turnTweens.Add(turning);
    }
}

}  // namespace bw
