#include "engine/tween/TransformTweens.h"

namespace bw::engine::TransformTweens {
namespace {

template <class T, class Get, class Set>
std::shared_ptr<Tweener<T>> Linked(TweenManager& tweens, const SceneObject& owner, Get get, Set set, T to,
                                   double seconds) {
    auto tween = tweens.To<T>(std::move(get), std::move(set), to, seconds);
    tween->SetLink(owner.Life());
    return tween;
}

}  // namespace

std::shared_ptr<Tweener<glm::vec3>> Move(TweenManager& tweens, SceneObject& object, glm::vec3 to,
                                         double seconds) {
    Transform& t = object.GetTransform();
    return Linked<glm::vec3>(
        tweens, object, [&t] { return t.Position(); }, [&t](const glm::vec3& p) { t.SetPosition(p); }, to,
        seconds);
}

std::shared_ptr<Tweener<glm::vec3>> LocalMove(TweenManager& tweens, SceneObject& object, glm::vec3 to,
                                              double seconds) {
    Transform& t = object.GetTransform();
    return Linked<glm::vec3>(
        tweens, object, [&t] { return t.LocalPosition(); },
        [&t](const glm::vec3& p) { t.SetLocalPosition(p); }, to, seconds);
}

std::shared_ptr<Tweener<glm::vec3>> Scale(TweenManager& tweens, SceneObject& object, glm::vec3 to,
                                          double seconds) {
    Transform& t = object.GetTransform();
    return Linked<glm::vec3>(
        tweens, object, [&t] { return t.LocalScale(); }, [&t](const glm::vec3& s) { t.SetLocalScale(s); }, to,
        seconds);
}

std::shared_ptr<Tweener<glm::quat>> Rotate(TweenManager& tweens, SceneObject& object, glm::quat to,
                                           double seconds) {
    Transform& t = object.GetTransform();
    return Linked<glm::quat>(
        tweens, object, [&t] { return t.LocalRotation(); },
        [&t](const glm::quat& r) { t.SetLocalRotation(r); }, to, seconds);
}

}  // namespace bw::engine::TransformTweens
