/*
 * Builds tweens over a scene object's transform. Each function wraps one property in a getter and
 * a setter and passes them to LinkedTween together with the object's life, so the four differ only
 * in the property and value type.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/tween/LinkedTween.h"

namespace bw::engine::TransformTweens {
std::shared_ptr<Tweener<glm::vec3>> Move(TweenManager& tweens, SceneObject& object, glm::vec3 to,
                                         double seconds) {
    // The lambdas hold a reference to the transform, not a copy, so they are valid only while the
    // object lives. The link to Life() is what stops them from running later.
    Transform& t = object.GetTransform();
    return LinkedTween<glm::vec3>(
        tweens, object.Life(), [&t] { return t.Position(); }, [&t](const glm::vec3& p) { t.SetPosition(p); },
        to, seconds);
}

std::shared_ptr<Tweener<glm::vec3>> LocalMove(TweenManager& tweens, SceneObject& object, glm::vec3 to,
                                              double seconds) {
    Transform& t = object.GetTransform();
    return LinkedTween<glm::vec3>(
        tweens, object.Life(), [&t] { return t.LocalPosition(); },
        [&t](const glm::vec3& p) { t.SetLocalPosition(p); }, to, seconds);
}

std::shared_ptr<Tweener<glm::vec3>> Scale(TweenManager& tweens, SceneObject& object, glm::vec3 to,
                                          double seconds) {
    Transform& t = object.GetTransform();
    return LinkedTween<glm::vec3>(
        tweens, object.Life(), [&t] { return t.LocalScale(); },
        [&t](const glm::vec3& s) { t.SetLocalScale(s); }, to, seconds);
}

std::shared_ptr<Tweener<glm::quat>> Rotate(TweenManager& tweens, SceneObject& object, glm::quat to,
                                           double seconds) {
    // Works on the local rotation, unlike Move, which takes a world target.
    Transform& t = object.GetTransform();
    return LinkedTween<glm::quat>(
        tweens, object.Life(), [&t] { return t.LocalRotation(); },
        [&t](const glm::quat& r) { t.SetLocalRotation(r); }, to, seconds);
}

}  // namespace bw::engine::TransformTweens
