/*
 * Subscribes to the action starts of every interactable component on the module's object, found at
 * or above this one, and passes each started action to the base animator. The clip comes from the
 * interactable's side of the action, through TryGetAnimation.
 */
#include "scene/modules/ModuleAnimatorController.h"

#include "engine/objects/SceneObject.h"
#include "scene/ModuleView.h"
#include "scene/interaction/ActionExtensions.h"
#include "scene/interaction/IAction.h"
#include "scene/interaction/IInteractable.h"

namespace bw {

void ModuleAnimatorController::Awake() {
    AnimatorControllerBase::Awake();
    ModuleView* view = Object().GetComponentInParent<ModuleView>();
    if (view == nullptr) return;
    engine::SceneObject& module = view->Object();
    // Interactables on child objects of the module are not listened to.
    for (size_t i = 0; i < module.ComponentCount(); ++i) {
        auto* interactable = dynamic_cast<IInteractable*>(&module.ComponentAt(i));
        if (interactable == nullptr) continue;
        starts.push_back(
            interactable->ListenActionStart([this](IAction& action) { SetActionCustom(&action); }, true));
    }
}

void ModuleAnimatorController::OnDestroy() {
    // The callbacks capture a bare this, so they must not outlive the component.
    starts.clear();
}

bool ModuleAnimatorController::TryGetAnimation(const IAction& action,
                                               std::shared_ptr<engine::AnimationClip>& clip,
                                               const IAnimationResolver*& resolver) {
    return ActionExtensions::TryGetInteractable(action, clip, resolver);
}

}  // namespace bw
