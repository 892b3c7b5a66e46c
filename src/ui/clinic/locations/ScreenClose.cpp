/*
 * Connects a close button's click to hiding the modal found on the screen's own scene object.
 */
#include "ui/clinic/locations/ScreenClose.h"

#include "engine/objects/Component.h"
#include "engine/objects/SceneObject.h"
#include "ui/controls/ControlWidgets.h"
#include "ui/modals/IModal.h"

namespace bw {

engine::Subscription HideOnClick(engine::Component& screen, const engine::Handle<UiButtonPlus>& button) {
    UiButtonPlus* widget = button.Get();
    if (!widget || !widget->Get()) return {};
    // The lambda holds the screen by reference, so the caller must drop the subscription before
    // the screen goes; the screens here do so in OnDestroy.
    return widget->Get()->OnClick.Connect([&screen] {
        if (auto* modal = screen.Object().GetComponent<IModal>()) modal->Hide();
    });
}

}  // namespace bw
