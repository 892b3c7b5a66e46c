/*
 * Answers questions about an action: who else acts on its interactable, and which clip its info
 * resolves for the actor or for the interactable.
 */
#include "scene/interaction/ActionExtensions.h"

#include "scene/interaction/ActionInfo.h"
#include "scene/interaction/IInteractable.h"

namespace bw {

std::vector<IActorView*> ActionExtensions::GetCompanions(const IAction* action) {
    std::vector<IActorView*> companions;
    if (action == nullptr || action->Interactable() == nullptr) return companions;
    IActorView* self = &action->ActorView();
    for (IAction* other : action->Interactable()->Actions()) {
        // Actors are compared by address and not deduplicated: another actor with two actions on
        // this interactable is listed twice.
        if (&other->ActorView() != self) companions.push_back(&other->ActorView());
    }
    return companions;
}

bool ActionExtensions::TryGetActor(const IAction& action, std::shared_ptr<engine::AnimationClip>& clip,
                                   const IAnimationResolver*& winner) {
    return action.Info().TryGetActor(action, clip, winner);
}

bool ActionExtensions::TryGetInteractable(const IAction& action, std::shared_ptr<engine::AnimationClip>& clip,
                                          const IAnimationResolver*& winner) {
    return action.Info().TryGetInteractable(action, clip, winner);
}

}  // namespace bw
