/*
 * Opens a door through one animator flag when a collider that MayEnter admits enters the trigger,
 * and clears the flag on exit; IsolationDoor replaces the admission test with its rule.
 */
#include "scene/doors/Door.h"

#include "engine/anim/Animator.h"
#include "engine/log/Log.h"
#include "engine/objects/SceneObject.h"
#include "engine/physics/Collider.h"

namespace bw {

void Door::Awake() {
    // Only a warning: without an animator SetOpen does nothing.
    if (!GetComponent<engine::Animator>())
        engine::Log::Warning("The door '" + Object().Name() + "' has no animator", Object().Name());
}

engine::Animator* Door::Animator() const {
    return GetComponent<engine::Animator>();
}

void Door::OnTriggerEnter(engine::Collider& other) {
    if (MayEnter(other)) SetOpen(true);
}

void Door::OnTriggerExit(engine::Collider&) {
    SetOpen(false);
}

void Door::SetOpen(bool open) {
    if (engine::Animator* animator = Animator()) animator->SetBool(ParamOpen, open);
}

bool IsolationDoor::MayEnter(const engine::Collider& other) const {
    return rule.Allows(Object(), other.Object());
}

}  // namespace bw
