/*
 * Scales a target from startScale to endScale and reports the end through an event. PlayScale
 * starts the tween and ResetScale finishes it; both the completed tween and the path without a
 * tween manager end there, so listeners are told in either case.
 */
#include "scene/ScaleTween.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/World.h"
#include "engine/reflect/VectorField.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

namespace bw {

void ScaleTween::Awake() {
    if (!targetTransform.Get()) targetTransform = &Object();
    // Runs after the target is settled, since the scale is read from it. With the flag set, this
    // replaces the endScale loaded from the scene.
    if (isStartScaleSave) endScale = Target().GetTransform().LocalScale();
}

engine::SceneObject& ScaleTween::Target() const {
    engine::SceneObject* target = targetTransform.Get();
    return target ? *target : Object();
}

std::shared_ptr<engine::Tween> ScaleTween::PlayScale() {
    engine::SceneObject& target = Target();
    target.GetTransform().SetLocalScale(startScale);
    auto* tweens = GetWorld().Services().Find<engine::TweenManager>();
    if (!tweens) {
        ResetScale();
        return nullptr;
    }
    auto tween = engine::TransformTweens::Scale(*tweens, target, endScale, duration);
    tween->SetEase(ease);
    // The tween may complete after this component is gone, so the callback holds a handle and
    // checks it.
    engine::Handle<ScaleTween> self(this);
    tween->OnComplete([self] {
        if (ScaleTween* alive = self.Get()) alive->ResetScale();
    });
    return tween;
}

// Sets the exact end scale before raising the event, so listeners see the target at its final
// size.
void ScaleTween::ResetScale() {
    Target().GetTransform().SetLocalScale(endScale);
    onTweenEnd.Raise();
}

// Raises no event, and leaves endScale alone so that a later PlayScale still knows where to go.
void ScaleTween::ResetToZero() {
    Target().GetTransform().SetLocalScale(glm::vec3(0.0f));
}

void ScaleTween::Fields(engine::FieldVisitor& v) {
    v("targetTransform", targetTransform);
    v("startScale", startScale);
    v("endScale", endScale);
    v("isStartScaleSave", isStartScaleSave);
    v("duration", duration);
    v("ease", ease);
    // Checked on loading only, as the stored number may match no ease; the component then falls
    // back to its default.
    if (v.IsLoading() && (ease < engine::Ease::Linear || ease > engine::Ease::InOutBounce)) {
        const std::string context = HasObject() ? Object().Name() : std::string("ScaleTween");
        engine::Log::Warning("ScaleTween: no ease numbered " + std::to_string(static_cast<int>(ease)) +
                                 ", bouncing out instead",
                             context);
        ease = engine::Ease::OutBounce;
    }
}

}  // namespace bw
