/*
 * Supplies the behaviour of one configured activity: how long it lasts, whom it admits and which
 * clips it plays. Inject completes the setup by turning plain clips into resolver trees and
 * injecting the trees; TryGetActor and TryGetInteractable then only query those trees. Asked
 * before Inject, an activity with just a plain clip therefore resolves nothing.
 */
#include "scene/interaction/ActionInfo.h"

#include "engine/di/Container.h"
#include "engine/objects/HandleField.h"
#include "scene/interaction/ActionPath.h"
#include "scene/interaction/AnimationResolvers.h"

namespace bw {

namespace {

// Walks the tree depth first. Nodes that are not injectable are passed over, but their children
// are still visited.
void InjectTree(engine::Container& container, IAnimationResolver* node) {
    if (node == nullptr) return;
    if (auto* injectable = dynamic_cast<engine::IInjectable*>(node)) container.Inject(*injectable);
    for (IAnimationResolver* child : node->Children()) InjectTree(container, child);
}

void InjectTree(engine::Container& container, IActorFilter* node) {
    if (node == nullptr) return;
    if (auto* injectable = dynamic_cast<engine::IInjectable*>(node)) container.Inject(*injectable);
    for (IActorFilter* child : node->Children()) InjectTree(container, child);
}

bool Resolve(const IAnimationResolver* resolver, const IAction& action,
             std::shared_ptr<engine::AnimationClip>& clip, const IAnimationResolver*& winner) {
    clip.reset();
    winner = nullptr;
    return resolver != nullptr && resolver->TryResolve(action, clip, winner);
}

}  // namespace

float ActionInfo::Duration() const {
    // Only a missing clip falls through: an actor clip of length 0 gives 0, not the interactable
    // clip's length.
    if (actorAnimation) return actorAnimation->length;
    if (interactableAnimation) return interactableAnimation->length;
    return 1;
}

bool ActionInfo::MatchActor(IActorView& actor) const {
    return !filter || filter->IsSatisfied(actor);
}

bool ActionInfo::TryGetActor(const IAction& action, std::shared_ptr<engine::AnimationClip>& clip,
                             const IAnimationResolver*& winner) const {
    return Resolve(actorAnimationResolver.get(), action, clip, winner);
}

bool ActionInfo::TryGetInteractable(const IAction& action, std::shared_ptr<engine::AnimationClip>& clip,
                                    const IAnimationResolver*& winner) const {
    return Resolve(interactableAnimationResolver.get(), action, clip, winner);
}

void ActionInfo::Inject(engine::Container& container) {
    // A configured tree takes precedence over the plain clip, and a second call keeps the tree
    // made by the first. The defaults have to exist before the walks below so that they are
    // injected too.
    if (interactableAnimation && !interactableAnimationResolver) {
        interactableAnimationResolver = std::make_unique<ProgressingAnimationResolver>(interactableAnimation);
    }
    if (actorAnimation && !actorAnimationResolver) {
        actorAnimationResolver = std::make_unique<ActiveAnimationResolver>(actorAnimation);
    }
    InjectTree(container, interactableAnimationResolver.get());
    InjectTree(container, actorAnimationResolver.get());
    InjectTree(container, filter.get());
}

std::string ActionInfo::ToString() const {
    // With actor clip Wave, place Bed and no filter, the text is "Active[Wave]@Bed for *" once
    // Inject has run.
    const std::string actor = actorAnimationResolver ? actorAnimationResolver->ToString() : "none";
    const std::string at = place ? place->Name() : "none";
    const std::string admits = filter ? filter->ToString() : "*";
    return actor + "@" + at + " for " + admits;
}

void ActionInfo::Fields(engine::FieldVisitor& v) {
    v("place", place);
    v("path", path);
    v("interactableAnimation", interactableAnimation);
    v("interactableAnimationResolver", interactableAnimationResolver);
    v("actorAnimation", actorAnimation);
    v("actorAnimationResolver", actorAnimationResolver);
    v("filter", filter);
}

}  // namespace bw
