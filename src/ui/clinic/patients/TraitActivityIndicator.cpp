/*
 * Turns events of a patient's trait into tweens on the parts of a widget. Injection leads to Init,
 * which picks one of two sources: the change event of a changing trait, or the action animation of
 * the patient's body. Both end in Tween, which puts what it starts into the shared tween set, so
 * that the next animation change or the destruction can end it.
 */
#include "ui/clinic/patients/TraitActivityIndicator.h"

#include "data/profiles/TraitInfo.h"
#include "engine/di/Container.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/SceneObject.h"
#include "engine/tween/LinkedTween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiTweens.h"
#include "logic/profiles/TraitControllers.h"
#include "scene/interaction/AnimationResolverExtensions.h"
#include "scene/units/UnitAnimatorController.h"
#include "scene/units/UnitResolvers.h"
#include "scene/units/UnitView.h"
#include "ui/utilities/EaseSpline.h"

namespace bw {

void TraitActivityIndicator::Fields(engine::FieldVisitor& v) {
    v("scalePlace", scalePlace);
    v("scaleInversePlace", scaleInversePlace);
    v("rotatePlace", rotatePlace);
    v("scaleTarget", scaleTarget);
    v("scalePeriod", scalePeriod);
    v("rotateTarget", rotateTarget);
    v("rotatePeriod", rotatePeriod);
    v("fadeGraphics", fadeGraphics);
    v("fadePeriod", fadePeriod);
}

void TraitActivityIndicator::Inject(engine::Container& container) {
    // Both must be in the scope; without either one the widget stays still and nothing is
    // subscribed.
    auto* trait = container.TryResolve<ITraitController>();
    auto* view = container.TryResolve<UnitView>();
    if (trait && view) Init(*trait, *view);
}

void TraitActivityIndicator::Init(ITraitController& trait, UnitView& unitView) {
    traitInfo = trait.Info();
    if (auto* changing = dynamic_cast<ChangeTraitController*>(&trait)) {
        changed = changing->OnChanged.Subscribe(
            Listener<>(ListenerKey::Of<&TraitActivityIndicator::IndicateFinite>(this), Life(),
                       [this] { IndicateFinite(); }));
        // A changing trait pulses on its own event only, so the body's animation is not followed
        // for it.
        return;
    }
    // Stays null for a trait that is not a periodic intent one, which switches off the intent
    // match in IndicateTraitAnimation.
    if (auto* periodic = dynamic_cast<const PeriodicIntentTraitInfo*>(traitInfo))
        periodicIntentId = periodic->IntentId();
    auto* animator = unitView.Object().GetComponentInChildren<UnitAnimatorController>();
    if (!animator) return;
    animationChanged = animator->OnActionAnimationChanged.Subscribe(
        Listener<const std::shared_ptr<engine::AnimationClip>&, const IAnimationResolver*>(
            ListenerKey::Of<&TraitActivityIndicator::IndicateTraitAnimation>(this), Life(),
            [this](const std::shared_ptr<engine::AnimationClip>& clip, const IAnimationResolver* resolver) {
                IndicateTraitAnimation(clip, resolver);
            }));
    // The event reports changes only, so the clip already playing is checked once by hand;
    // otherwise a widget made in the middle of the trait's animation would stay still until the
    // next clip.
    IndicateTraitAnimation(animator->ActionClip(), animator->ActionResolver());
}

void TraitActivityIndicator::IndicateFinite() {
    Tween(false);
}

void TraitActivityIndicator::IndicateTraitAnimation(const std::shared_ptr<engine::AnimationClip>&,
                                                    const IAnimationResolver* resolver) {
    // Completed, each part is back where it started: the loop ease ends at its start.
    tweens.Kill(true);
    const ITraitResolver* byTrait = nullptr;
    const bool trait = traitInfo && AnimationResolverExtensions::IsCaused(resolver, byTrait) &&
                       byTrait->TraitId() == traitInfo->Id();
    const IIntentResolver* byIntent = nullptr;
    // The null test comes first so that a missing intent id cannot equal a resolver's null id.
    const bool intent = periodicIntentId && AnimationResolverExtensions::IsCaused(resolver, byIntent) &&
                        byIntent->IntentId() == periodicIntentId;
    if (trait || intent) Tween(true);
}

void TraitActivityIndicator::Tween(bool repeat) {
    engine::TweenManager* player = WidgetTweens(*this);
    if (!player) return;
    // One loop is a whole swing out and back, so a finite pulse also ends where it began. Each
    // part has its own period, so looping parts need not stay in step.
    const int loops = repeat ? engine::Tween::InfiniteLoops : 1;
    const engine::EaseFunction ease = EaseSpline::SineLoop.Function();
    auto play = [&](const std::shared_ptr<engine::Tween>& tween) {
        tween->SetEase(ease);
        tween->SetLoops(loops);
        tweens.Add(tween);
    };
    if (engine::UiElement* place = rotatePlace.Get())
        play(engine::UiTweens::Rotation(*player, place->Node(), rotateTarget, rotatePeriod));
    if (engine::UiElement* place = scalePlace.Get())
        play(engine::UiTweens::Scale(*player, place->Node(), glm::vec2(scaleTarget), scalePeriod));
    // A scaleTarget of 2 shrinks this part to 0.5 while the other grows to 2. Zero has no inverse,
    // so the part is then left out.
    if (engine::UiElement* place = scaleInversePlace.Get(); place && scaleTarget != 0)
        play(engine::UiTweens::Scale(*player, place->Node(), glm::vec2(1 / scaleTarget), scalePeriod));
    engine::UiElement* fade = fadeGraphics.Get();
    if (engine::Graphic* graphic = fade ? fade->Node().GetComponent<engine::Graphic>() : nullptr) {
        // The fade starts from the graphic's present alpha. The lambdas hold a bare pointer to the
        // graphic, hence the link to the life of its node.
        play(engine::LinkedTween<float>(
            *player, fade->Node().Life(), [graphic] { return graphic->color.a; },
            [graphic](const float& alpha) { graphic->color.a = alpha; }, 0.618034f, fadePeriod));
    }
}

void TraitActivityIndicator::OnDestroy() {
    // Completing instead of just stopping leaves the parts in their resting state.
    tweens.Kill(true);
    changed.Reset();
    animationChanged.Reset();
}

}  // namespace bw
