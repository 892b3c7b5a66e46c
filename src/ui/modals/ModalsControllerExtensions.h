#pragma once

#include "engine/objects/SceneObject.h"
#include "engine/objects/World.h"
#include "ui/modals/IModalsController.h"

namespace bw {

// Opening a screen by its component class and telling whether it opened.
class ModalsControllerExtensions {
public:
    template <class T>
    static bool TryShow(IModalsController& modals, T*& modalBehaviour,
                        IModalsController::Arguments arguments = {}) {
        modalBehaviour = modals.Show<T>(std::move(arguments));
        return modalBehaviour != nullptr;
    }

    // Also the screen on the component's object; an object that is no screen is destroyed.
    template <class T>
    static bool TryShow(IModalsController& modals, T*& modalBehaviour, IModal*& modal,
                        IModalsController::Arguments arguments = {}) {
        modal = nullptr;
        if (!TryShow(modals, modalBehaviour, std::move(arguments))) return false;
        engine::SceneObject& object = modalBehaviour->Object();
        modal = object.GetComponent<IModal>();
        if (modal) return true;
        object.GetWorld().Destroy(object);
        return false;
    }

    // As above, with the screen as the screen component class TModal.
    template <class T, class TModal>
    static bool TryShow(IModalsController& modals, T*& modalBehaviour, TModal*& modal,
                        IModalsController::Arguments arguments = {}) {
        IModal* shown = nullptr;
        modal = nullptr;
        if (!TryShow(modals, modalBehaviour, shown, std::move(arguments))) return false;
        modal = dynamic_cast<TModal*>(shown);
        return modal != nullptr;
    }
};

}  // namespace bw
