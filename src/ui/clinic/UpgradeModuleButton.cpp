#include "ui/clinic/UpgradeModuleButton.h"

#include <vector>

#include "data/modules/ModuleId.h"
#include "engine/di/Container.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/ui/UiButton.h"
#include "logic/modules/ModuleController.h"
#include "scene/LocationView.h"
#include "scene/ModuleView.h"
#include "ui/clinic/ModuleUpgradeModal.h"
#include "ui/modals/IModalsController.h"
#include "ui/modals/ModalArgument.h"

namespace bw {

void UpgradeModuleButton::Fields(engine::FieldVisitor& v) {
    v("module", module);
}

void UpgradeModuleButton::Inject(engine::Container& container) {
    modals = container.TryResolve<IModalsController>();
    locationView = container.TryResolve<LocationView>();
}

void UpgradeModuleButton::Start() {
    auto* button = Object().GetComponent<engine::UiButton>();
    if (engine::Button* widget = button ? button->Get() : nullptr)
        click = widget->OnClick.Connect([this] { Open(); });
}

ModuleUpgradeModal* UpgradeModuleButton::Open() {
    const std::vector<ModuleView*>* views = nullptr;
    if (!modals || !locationView || !locationView->TryGet(module, views)) return nullptr;
    for (ModuleView* view : *views) {
        if (!view || !view->Module() || !view->Module()->IsOwned()) continue;
        // The screen records where the camera stood as it points it at the room, and gives it back there
        // when it closes; a state pushed here as well would outlive the screen and keep the camera on it.
        return modals->Show<ModuleUpgradeModal>({ModalArgument::Of<ModuleView>(*view)});
    }
    return nullptr;
}

}  // namespace bw
