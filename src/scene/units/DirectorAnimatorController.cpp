/*
 * Keeps one bool of the director's animator in step with the state of the gift, from injection
 * until the component is destroyed.
 */
#include "scene/units/DirectorAnimatorController.h"

#include "engine/anim/Animator.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/objects/SceneObject.h"
#include "logic/economy/GiftController.h"

namespace bw {
namespace {

void Show(engine::Component& director, const Gift& gift) {
    engine::Animator* animator = director.GetComponent<engine::Animator>();
    // The animator may sit on the object itself or on a child; with neither, nothing is shown.
    if (!animator) animator = director.Object().GetComponentInChildren<engine::Animator>();
    if (animator)
        animator->SetBool(DirectorAnimatorController::ActionParameter, gift.State != GiftState::Pending);
}

}  // namespace

void DirectorAnimatorController::Inject(engine::Container& container) {
    auto* gifts = container.TryResolve<GiftController>();
    if (!gifts) return;
    listening = gifts->Gift().OnChanged().Subscribe([this](const Gift& gift) { Show(*this, gift); });
    // The subscription reports changes, so the state at injection is applied once by hand.
    Show(*this, gifts->Gift().Value());
}

}  // namespace bw
