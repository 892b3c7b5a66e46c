#pragma once

#include <memory>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorOverrideController.h"
#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "foundation/Event.h"
#include "scene/interaction/IAction.h"
#include "scene/interaction/IAnimationResolver.h"

namespace bw {

class AnimationMocks;

// Plays the clip chosen for the current action on an animated object: the clip takes the place of the
// placeholder clip "Action" in an override table of the object's own, the animator's boolean "Action"
// tells the states to play it, and its float "ActionSpeed" stretches a one-shot clip over the activity's
// duration. Every change of the action's IsActive (and InProgress, for an action with progress) chooses
// again, also after the action was disposed. Without an animator it still chooses and tells, but plays
// nothing.
class AnimatorControllerBase : public engine::Component, public engine::IInjectable {
public:
    static int ActionHash();
    static int ActionSpeedHash();
    // 1 for a looping clip or an activity of no length; otherwise the clip's length over the duration.
    static float ActionSpeed(const engine::AnimationClip& clip, float duration);

    const std::shared_ptr<engine::AnimationClip>& ActionClip() const { return actionClip; }
    const IAnimationResolver* ActionResolver() const { return actionResolver; }
    engine::Animator* GetAnimator() const { return animator; }
    const std::shared_ptr<engine::AnimatorOverrideController>& Overrides() const { return overrides; }
    // The scene's placeholder clips; none before injection or outside a scene scope.
    const AnimationMocks* Mocks() const { return mocks; }
    // None once the last action is gone.
    std::shared_ptr<IAction> LastAction() const { return lastAction.lock(); }

    // Plays `clip` in place of "Action" without touching the current action or telling anyone.
    void ForceActionAnimation(const std::shared_ptr<engine::AnimationClip>& clip);

    void Inject(engine::Container& container) override;

    // Raised with the chosen clip and the winning resolver, or with neither.
    Event<const std::shared_ptr<engine::AnimationClip>&, const IAnimationResolver*> OnActionAnimationChanged;

protected:
    void Awake() override;

    // Makes `action` the current one (none: no action) and chooses its clip at once.
    void SetActionCustom(IAction* action);
    virtual bool TryGetAnimation(const IAction& action, std::shared_ptr<engine::AnimationClip>& clip,
                                 const IAnimationResolver*& resolver) = 0;

private:
    void Choose(IAction* action);

    std::shared_ptr<engine::AnimationClip> actionClip;
    const IAnimationResolver* actionResolver = nullptr;
    const AnimationMocks* mocks = nullptr;
    engine::Animator* animator = nullptr;
    std::shared_ptr<engine::AnimatorOverrideController> overrides;
    std::weak_ptr<IAction> lastAction;
    engine::Subscription activeChanged;
    engine::Subscription progressChanged;
};

}  // namespace bw
