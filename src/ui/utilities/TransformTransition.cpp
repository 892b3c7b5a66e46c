/*
 * Recomputes the whole path from both ends on each Apply, so that either end may move during the
 * transition.
 */
#include "ui/utilities/TransformTransition.h"

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

namespace bw {

TransformTransition::TransformTransition(engine::SceneObject& child, engine::SceneObject& target,
                                         AnimationVector position, engine::Curve ease)
    : initialLocalPosition(child.GetTransform().LocalPosition()),
      child(child),
      source(child.Parent()),
      target(target),
      position(std::move(position)),
      ease(std::move(ease)) {}

void TransformTransition::Apply(float t) {
    engine::SceneObject* moving = child.Get();
    engine::SceneObject* destination = target.Get();
    if (!moving || !destination) return;
    // Taken in the source's space now: the start follows the source while it moves.
    const glm::mat4 sourceToWorld = source ? source->GetTransform().LocalToWorld() : glm::mat4(1);
    // With w = 1 the start takes the source's translation; the offset below uses 0 and takes only
    // rotation and scale.
    const glm::vec3 start(sourceToWorld * glm::vec4(initialLocalPosition, 1));
    const glm::vec3 end = destination->GetTransform().Position();
    const glm::vec3 offset(sourceToWorld * glm::vec4(position.At(t), 0));
    moving->GetTransform().SetPosition(start + (end - start) * ease.Evaluate(t) + offset);
    // The threshold, about 0.99976, lets a t just short of 1 count as arrival.
    if (t > ArrivedAt && moving->Parent() != destination) moving->SetParent(destination, true);
}

}  // namespace bw
