/*
 * Reacts to an animator state's entry or exit, whichever the flag selects, by resetting the
 * animator and starting a detached task that switches off the pivots' children. The task outlives
 * the callback, so it holds a handle to the animator instead of a reference.
 */
#include "scene/interaction/AnimatorStateTemporalObjectsActivator.h"

#include "engine/anim/Animator.h"
#include "engine/objects/SceneObject.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/tasks/Await.h"

namespace bw {

void AnimatorStateTemporalObjectsActivator::OnStateEnter(engine::Animator& animator,
                                                         const engine::AnimatorState&, int) {
    if (onEnter) Act(animator);
}

void AnimatorStateTemporalObjectsActivator::OnStateExit(engine::Animator& animator,
                                                        const engine::AnimatorState&, int) {
    if (!onEnter) Act(animator);
}

void AnimatorStateTemporalObjectsActivator::DeactivateTemporalObjects(engine::SceneObject& node) {
    if (node.Tag() == PivotTag) {
        for (engine::SceneObject* child : node.Children()) child->SetActive(false);
        // The walk ends at a pivot, so a pivot nested below another is not searched; its own
        // children keep their active flags.
        return;
    }
    for (engine::SceneObject* child : node.Children()) DeactivateTemporalObjects(*child);
}

void AnimatorStateTemporalObjectsActivator::Fields(engine::FieldVisitor& v) {
    v("onEnter", onEnter);
}

void AnimatorStateTemporalObjectsActivator::Act(engine::Animator& animator) {
    animator.WriteDefaultValues();
    DeactivateAfterLateUpdates(engine::Handle<engine::Animator>(animator)).Forget();
}

engine::Task<> AnimatorStateTemporalObjectsActivator::DeactivateAfterLateUpdates(
    engine::Handle<engine::Animator> animator) {
    auto life = engine::CancellationSource::LinkedTo(animator.Life());
    for (int pass = 0; pass < 2; ++pass) {
        co_await engine::AfterLateUpdate(life.Token());
        // The handle is read again after each wait, because the animator may have been destroyed
        // in the meantime.
        if (engine::Animator* alive = animator.Get()) DeactivateTemporalObjects(alive->Object());
    }
}

}  // namespace bw
