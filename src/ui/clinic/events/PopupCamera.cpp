/*
 * Holds no state for the pop-ups it serves: a caller keeps the object HideHud returns and switches
 * it on again itself, and pairs Focus with a later Settle. A missing controller makes each
 * function do nothing.
 */
#include "ui/clinic/events/PopupCamera.h"

#include <optional>

#include "engine/objects/SceneObject.h"
#include "scene/CameraController.h"
#include "ui/modals/HUDModal.h"
#include "ui/modals/IModal.h"
#include "ui/modals/IModalsController.h"

namespace bw::PopupCamera {

engine::SceneObject* HideHud(IModalsController* modals, const engine::SceneObject& self) {
    if (!modals) return nullptr;
    for (IModal* open : modals->Stack()) {
        engine::SceneObject& object = open->SceneObject();
        if (&object == &self || !object.GetComponent<HUDModal>()) continue;
        object.SetActive(false);
        return &object;
    }
    return nullptr;
}

void Focus(CameraController* camera, engine::SceneObject& target) {
    if (!camera) return;
    camera->StateCancellation().Cancel();
    camera->SetTarget(target, std::nullopt, 1.0f);
}

void Settle(CameraController* camera, const engine::SceneObject* target) {
    if (!camera) return;
    // Without a target the reset is skipped and the camera is only set free.
    if (target) camera->ResetState(target->GetTransform().Position());
    camera->SetFree(true);
}

}  // namespace bw::PopupCamera
