#pragma once

#include <memory>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "scene/interaction/IAction.h"
#include "scene/interaction/IAnimationResolver.h"

namespace bw {

class IActorView;

class ActionExtensions {
public:
    // The actors of the other actions on the same interactable, in its running order, leaving out every
    // action of the given action's own actor; none without an interactable.
    static std::vector<IActorView*> GetCompanions(const IAction* action);
    static bool TryGetActor(const IAction& action, std::shared_ptr<engine::AnimationClip>& clip,
                            const IAnimationResolver*& winner);
    static bool TryGetInteractable(const IAction& action, std::shared_ptr<engine::AnimationClip>& clip,
                                   const IAnimationResolver*& winner);
    // Progress has reached 1.
    static bool IsComplete(const IActionWithProgress& action) { return action.Progress().Value() >= 1; }
};

}  // namespace bw
