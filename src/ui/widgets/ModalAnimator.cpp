/*
 * Animates a screen in from Start and out from Hide, with one tween for the group's alpha and one
 * for the panel's vertical pivot. Each has its own tween set, so Hide can stop a show that is
 * still running before it drives the same value the other way. The show accepts a missing group or
 * panel silently, while Hide logs an error and animates the one it has.
 */
#include "ui/widgets/ModalAnimator.h"

#include "engine/log/Log.h"
#include "engine/objects/SceneObject.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/tween/LinkedTween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"

namespace bw {

namespace {

std::shared_ptr<engine::Tweener<float>> PivotY(engine::TweenManager& tweens, engine::UiNode& node, float to,
                                               double seconds) {
    return engine::LinkedTween<float>(
        tweens, node.Life(), [&node] { return node.Rect().pivot.y; },
        [&node](const float& y) { node.Rect().pivot.y = y; }, to, seconds);
}

}  // namespace

void ModalAnimator::Fields(engine::FieldVisitor& v) {
    v("fadeGroup", fadeGroup);
    v("panel", panel);
    v("fadeIgnoreTime", fadeIgnoreTime);
    v("panelIgnoreTime", panelIgnoreTime);
    v("styleInfo", styleInfo);
}

engine::CanvasGroup* ModalAnimator::Group() const {
    return WidgetPart<engine::CanvasGroup>(*this, fadeGroup);
}

engine::UiNode* ModalAnimator::Panel() const {
    // The empty path is caught here because WidgetNode would take it as this object and move the
    // whole widget.
    return panel.empty() ? nullptr : WidgetNode(*this, panel);
}

void ModalAnimator::Start() {
    const double seconds = styleInfo ? styleInfo->durationShow : 0.0;
    engine::TweenManager* tweens = WidgetTweens(*this);
    if (engine::CanvasGroup* group = Group()) {
        // The fade runs from 0 whatever alpha the group was set up with; without a tween manager
        // the group goes straight to 1.
        group->alpha = 0;
        if (tweens) {
            auto fade = engine::UiTweens::GroupAlpha(*tweens, *group, 1, seconds);
            fade->SetEase(engine::Ease::InOutSine).SetUnscaled(fadeIgnoreTime);
            groupTweens.Add(fade);
        } else {
            group->alpha = 1;
        }
    }
    if (engine::UiNode* node = Panel()) {
        // Read before the next line overwrites it, since it is the goal of the drop: a panel set
        // up with 0.5 is put at 1 and slides back to 0.5.
        const float rest = node->Rect().pivot.y;
        node->Rect().pivot.y = 1;
        if (tweens) {
            auto drop = PivotY(*tweens, *node, rest, seconds);
            drop->SetEase(engine::Ease::OutExpo).SetUnscaled(panelIgnoreTime);
            panelTweens.Add(drop);
        } else {
            node->Rect().pivot.y = rest;
        }
    }
}

float ModalAnimator::Hide() {
    const float seconds = styleInfo ? styleInfo->durationHide : 0.0f;
    engine::CanvasGroup* group = Group();
    engine::UiNode* node = Panel();
    if (!group || !node)
        engine::Log::Error("ModalAnimator needs a fade group and a panel to hide", Object().Name());
    engine::TweenManager* tweens = WidgetTweens(*this);
    if (!tweens) return seconds;
    if (node) {
        panelTweens.Kill();
        auto rise = PivotY(*tweens, *node, 1, seconds);
        // The two ignore-time settings apply to the show alone; the hide moves on unscaled time in
        // either case, so it also finishes while the game is paused.
        rise->SetEase(engine::Ease::InSine).SetUnscaled(true);
        panelTweens.Add(rise);
    }
    if (group) {
        groupTweens.Kill();
        auto fade = engine::UiTweens::GroupAlpha(*tweens, *group, 0, seconds);
        fade->SetEase(engine::Ease::InOutSine).SetUnscaled(true);
        groupTweens.Add(fade);
    }
    return seconds;
}

}  // namespace bw
