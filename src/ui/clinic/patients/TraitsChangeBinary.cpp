/*
 * Plays a single swap between two trait icons and then hides the bubble. Start reads two poses
 * from the authored layout, A's as the shown one and B's as the hidden one, and Animate moves both
 * icons between them in opposite directions. All tweens share one set and one duration, and the
 * fade doubles as the timer that calls Hide. Hiding the element is what TraitOverlay waits for to
 * destroy the bubble it made.
 */
#include "ui/clinic/patients/TraitsChangeBinary.h"

#include "data/profiles/TraitId.h"
#include "engine/di/Container.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/SceneObject.h"
#include "engine/tween/LinkedTween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiTweens.h"
#include "logic/profiles/ProfileController.h"
#include "ui/clinic/UnitOverlayElement.h"

namespace bw {

namespace {

engine::Graphic* GraphicOf(const engine::Handle<engine::UiElement>& element) {
    engine::UiElement* found = element.Get();
    return found ? found->Node().GetComponent<engine::Graphic>() : nullptr;
}

}  // namespace

TraitsChangeBinary::Pose::Pose(const engine::UiNode& rect)
    : scale(rect.Rect().localScale), rotation(rect.Rect().localRotation), y(rect.Rect().anchoredPosition.y) {}

// Only the height is written; the horizontal place stays as authored. Mirroring flips the sign of
// the turn and nothing else.
void TraitsChangeBinary::Pose::Apply(engine::UiNode& rect, bool mirror) const {
    rect.Rect().localScale = scale;
    rect.Rect().localRotation = mirror ? -rotation : rotation;
    rect.Rect().anchoredPosition.y = y;
    rect.SetLayoutDirty();
}

void TraitsChangeBinary::Pose::Animate(engine::TweenManager& player, TweenSet& tweens, engine::UiNode& rect,
                                       float seconds, bool mirror) const {
    auto grow = engine::UiTweens::Scale(player, rect, scale, seconds);
    grow->SetEase(engine::Ease::InOutBack);
    auto turn = engine::UiTweens::Rotation(player, rect, mirror ? -rotation : rotation, seconds);
    turn->SetEase(engine::Ease::OutExpo);
    // The height has to be read and written through lambdas, which hold the node by reference; the
    // link to its life ends the tween with it. Each write marks the layout dirty, as the position
    // is set directly in the rectangle.
    auto lift = engine::LinkedTween<float>(
        player, rect.Life(), [&rect] { return rect.Rect().anchoredPosition.y; },
        [&rect](const float& to) {
            rect.Rect().anchoredPosition.y = to;
            rect.SetLayoutDirty();
        },
        y, seconds);
    lift->SetEase(engine::Ease::InOutSine);
    tweens.Add(grow);
    tweens.Add(turn);
    tweens.Add(lift);
}

void TraitsChangeBinary::Fields(engine::FieldVisitor& v) {
    v("traitA", traitA);
    v("traitB", traitB);
    v("iconA", iconA);
    v("iconBBack", iconBBack);
    v("iconBFront", iconBFront);
    v("duration", duration);
}

void TraitsChangeBinary::Inject(engine::Container& container) {
    profile = container.TryResolve<ProfileController>();
}

void TraitsChangeBinary::Start() {
    // The poses are taken before Animate overwrites them with its starting poses.
    if (engine::UiElement* a = iconA.Get()) showedA = Pose(a->Node());
    if (engine::UiElement* back = iconBBack.Get()) hiddenB = Pose(back->Node());
    // B wins when the patient has both traits, so A is shown only for a patient with A and without
    // B.
    const bool hasB = profile && profile->HasTrait(traitB);
    // A patient with neither trait also shows B.
    Animate(hasB || !(profile && profile->HasTrait(traitA)));
}

void TraitsChangeBinary::Animate(bool showB) {
    tweens.Kill();
    engine::TweenManager* player = WidgetTweens(*this);
    engine::UiElement* a = iconA.Get();
    engine::UiElement* const bs[] = {iconBBack.Get(), iconBFront.Get()};
    // With a shown turn of 0 and a hidden turn of 90, showing B turns A from 0 to -90 and B from
    // 90 to 0. Showing A runs the same paths backwards: A from -90 to 0 and B from 0 to 90. The
    // mirror flags here and at the targets are opposite for that reason.
    const Pose& aFrom = showB ? showedA : hiddenB;
    const Pose& bFrom = showB ? hiddenB : showedA;
    if (a) aFrom.Apply(a->Node(), !showB);
    for (engine::UiElement* b : bs) {
        if (b) bFrom.Apply(b->Node(), !showB);
    }
    engine::Graphic* front = GraphicOf(iconBFront);
    if (front) front->color.a = showB ? 0.0f : 1.0f;
    // With no tween player nothing would ever complete, so the bubble is ended at once.
    if (!player) {
        Hide();
        return;
    }
    const Pose& aTo = showB ? hiddenB : showedA;
    const Pose& bTo = showB ? showedA : hiddenB;
    if (a) aTo.Animate(*player, tweens, a->Node(), duration, showB);
    for (engine::UiElement* b : bs) {
        if (b) bTo.Animate(*player, tweens, b->Node(), duration, showB);
    }
    std::shared_ptr<engine::Tween> fade;
    if (front) {
        fade = engine::LinkedTween<float>(
            *player, iconBFront.Get()->Node().Life(), [front] { return front->color.a; },
            [front](const float& alpha) { front->color.a = alpha; }, showB ? 1.0f : 0.0f, duration);
    } else {
        // Without a front graphic an empty tween of the same length keeps the time, so Hide still
        // comes at the end.
        fade = player->To<float>(
            nullptr, [](const float&) {}, 1.0f, duration);
    }
    fade->SetEase(engine::Ease::InOutExpo);
    // The completion callback uses this component, so the tween is tied to its life and not just
    // to the icon's.
    fade->SetLink(Life());
    fade->OnComplete([this] { Hide(); });
    tweens.Add(fade);
}

void TraitsChangeBinary::Hide() {
    if (auto* element = Object().GetComponent<UnitOverlayElement>()) element->IsVisible().SetValue(false);
}

void TraitsChangeBinary::OnDestroy() {
    tweens.Kill();
}

}  // namespace bw
