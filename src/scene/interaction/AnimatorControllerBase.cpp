/*
 * Keeps an animator in step with one current action. Making an action current subscribes to its
 * activity flag, and to its progress flag if it has one, and each change runs the same choice
 * again. The choice asks the subclass for a clip, then either stores it and sets up the animator,
 * or clears the stored clip and the animator's flag; both outcomes end by raising the change
 * event. Awake and Inject supply the animator, override table and placeholder clips, and each use
 * checks them for null.
 */
#include "scene/interaction/AnimatorControllerBase.h"

#include "engine/di/Container.h"
#include "scene/AnimationMocks.h"
#include "scene/interaction/ActionInfo.h"

namespace bw {

namespace {

// Durations at or below this count as none.
constexpr float NonZero = 0.000244140625f;

}  // namespace

int AnimatorControllerBase::ActionHash() {
    static const int hash = engine::Animator::StringToHash("Action");
    return hash;
}

int AnimatorControllerBase::ActionSpeedHash() {
    static const int hash = engine::Animator::StringToHash("ActionSpeed");
    return hash;
}

// A one-shot clip of 2 seconds over a duration of 4 gives 0.5, and over a duration of 1 gives 2. A
// clip of zero length gives 0.
float AnimatorControllerBase::ActionSpeed(const engine::AnimationClip& clip, float duration) {
    // Not above the threshold also catches a duration that is not a number.
    if (clip.loop || !(duration > NonZero)) return 1;
    // An endless duration (a stopped clock) holds the clip still.
    return clip.length > 0 ? clip.length / duration : 0;
}

void AnimatorControllerBase::Awake() {
    animator = GetComponent<engine::Animator>();
    if (animator == nullptr) return;
    overrides = std::make_shared<engine::AnimatorOverrideController>(animator->RuntimeController());
    animator->SetRuntimeController(overrides);
    animator->keepStateOnDisable = true;
}

void AnimatorControllerBase::Inject(engine::Container& container) {
    mocks = container.TryResolve<AnimationMocks>();
}

void AnimatorControllerBase::ForceActionAnimation(const std::shared_ptr<engine::AnimationClip>& clip) {
    // The forced clip lasts until the next choice, which replaces it or clears the flag. The speed
    // stays at whatever the last choice set.
    if (overrides && mocks) overrides->Set(mocks->Find("Action"), clip);
    if (animator) animator->SetBool(ActionHash(), true);
}

void AnimatorControllerBase::SetActionCustom(IAction* action) {
    // The old subscriptions go first, so a change in the previous action can no longer choose over
    // the new one.
    activeChanged.Reset();
    progressChanged.Reset();
    lastAction = action ? action->weak_from_this() : std::weak_ptr<IAction>();
    if (action != nullptr) {
        // The action's own events fire only while it exists, so they may name it directly.
        activeChanged =
            action->IsActive().OnChanged().Subscribe([this, action](const bool&) { Choose(action); });
        if (auto* withProgress = dynamic_cast<IActionWithProgress*>(action)) {
            progressChanged = withProgress->InProgress().OnChanged().Subscribe(
                [this, action](const bool&) { Choose(action); });
        }
    }
    Choose(action);
}

void AnimatorControllerBase::Choose(IAction* action) {
    std::shared_ptr<engine::AnimationClip> clip;
    const IAnimationResolver* resolver = nullptr;
    if (action != nullptr && TryGetAnimation(*action, clip, resolver) && clip) {
        actionClip = clip;
        actionResolver = resolver;
        if (overrides && mocks) overrides->Set(mocks->Find("Action"), clip);
        if (animator) {
            animator->SetFloat(ActionSpeedHash(), ActionSpeed(*clip, action->Info().Duration()));
            animator->SetBool(ActionHash(), true);
        }
        // The fields are written before the event, so a listener that reads ActionClip() or
        // ActionResolver() sees the new choice.
        OnActionAnimationChanged.Raise(actionClip, actionResolver);
        return;
    }
    if (animator) animator->SetBool(ActionHash(), false);
    actionClip.reset();
    actionResolver = nullptr;
    OnActionAnimationChanged.Raise(actionClip, actionResolver);
}

}  // namespace bw
