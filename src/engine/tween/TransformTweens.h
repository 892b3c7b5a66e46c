#pragma once

#include <memory>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/objects/SceneObject.h"
#include "engine/tween/TweenManager.h"

namespace bw::engine {

// Tweens of a scene object's transform, each linked to the object's life so that it ends, silently, when
// the object is destroyed.
namespace TransformTweens {

// The world position.
std::shared_ptr<Tweener<glm::vec3>> Move(TweenManager& tweens, SceneObject& object, glm::vec3 to,
                                         double seconds);
std::shared_ptr<Tweener<glm::vec3>> LocalMove(TweenManager& tweens, SceneObject& object, glm::vec3 to,
                                              double seconds);
std::shared_ptr<Tweener<glm::vec3>> Scale(TweenManager& tweens, SceneObject& object, glm::vec3 to,
                                          double seconds);
// The local rotation, along the shorter arc.
std::shared_ptr<Tweener<glm::quat>> Rotate(TweenManager& tweens, SceneObject& object, glm::quat to,
                                           double seconds);

}  // namespace TransformTweens
}  // namespace bw::engine
