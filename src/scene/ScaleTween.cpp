#include "scene/ScaleTween.h"

#include "engine/objects/HandleField.h"
#include "engine/objects/World.h"
#include "engine/reflect/VectorField.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

namespace bw {

void ScaleTween::Awake() {
    if (!targetTransform.Get()) targetTransform = &Object();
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
    tween->SetEase(engine::Ease::OutBounce);
    engine::Handle<ScaleTween> self(this);
    tween->OnComplete([self] {
        if (ScaleTween* alive = self.Get()) alive->ResetScale();
    });
    return tween;
}

void ScaleTween::ResetScale() {
    Target().GetTransform().SetLocalScale(endScale);
    onTweenEnd.Raise();
}

void ScaleTween::ResetToZero() {
    Target().GetTransform().SetLocalScale(glm::vec3(0.0f));
}

void ScaleTween::Fields(engine::FieldVisitor& v) {
    v("targetTransform", targetTransform);
    v("startScale", startScale);
    v("endScale", endScale);
    v("isStartScaleSave", isStartScaleSave);
    v("duration", duration);
}

}  // namespace bw
