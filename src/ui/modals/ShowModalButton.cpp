/*
 * Opens the configured screen when the button on the same object is clicked. Inject supplies the
 * controller, Start connects the click, and Show finds the template by the configured class.
 */
#include "ui/modals/ShowModalButton.h"

#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/ui/UiButton.h"
#include "ui/controls/ControlWidgets.h"
#include "ui/modals/IModalsController.h"

namespace bw {

void ShowModalButton::Fields(engine::FieldVisitor& v) {
    v("modal", modal);
    v("modalsInfo", modalsInfo);
}

void ShowModalButton::Inject(engine::Container& container) {
    modals = &container.Resolve<IModalsController>();
}

void ShowModalButton::Start() {
    // The plain button or the game's pressable one, whichever the object carries.
    engine::Button* widget = nullptr;
    // A UiButton takes precedence: UiButtonPlus is looked for only when there is none.
    if (auto* button = Object().GetComponent<engine::UiButton>())
        widget = button->Get();
    else if (auto* plus = Object().GetComponent<UiButtonPlus>())
        widget = plus->Get();
    if (widget) click = widget->OnClick.Connect([this] { Show(); });
}

void ShowModalButton::Show() {
    const engine::TypeInfo* type = modal.Type();
    const ModalInfo* info = nullptr;
    // The lookup comes last because it uses the pointers tested before it; it also fails for a
    // class that several templates share.
    if (!type || !modalsInfo || !modals || !modalsInfo->TryGet(type->Id(), info)) {
        engine::Log::Error("Cannot show modal of type '" + modal.ToString() + "'", Object().Name());
        return;
    }
    // Passing the template makes a new copy each time, whereas Show by class alone may return an
    // open screen.
    modals->Show(*info, ModalComponentType::Of(*type), {});
}

}  // namespace bw
