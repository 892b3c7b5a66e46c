/*
 * Steps through the completed modules by index, one for each press of the close button. Start
 * hides the HUD and remembers its object; OnDestroy takes that pointer as the sign that the pop-up
 * really began, and only then restores the HUD and settles the camera.
 */
#include "ui/clinic/events/NewBuildingPopupModal.h"

#include "data/modules/ModuleInfo.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/SceneObject.h"
#include "logic/modules/ModuleController.h"
#include "scene/CameraController.h"
#include "scene/ModuleView.h"
#include "ui/clinic/events/NewBuildingUI.h"
#include "ui/clinic/events/PopupCamera.h"
#include "ui/controls/ControlWidgets.h"
#include "ui/modals/IModal.h"
#include "ui/modals/IModalsController.h"
#include "ui/widgets/UiLocalizeText.h"

namespace bw {

void NewBuildingPopupModal::Fields(engine::FieldVisitor& v) {
    v("nameBuildingText", nameBuildingText);
    v("closeButton", closeButton);
}

void NewBuildingPopupModal::Inject(engine::Container& container) {
    cameraController = container.TryResolve<CameraController>();
    // The camera, HUD and room view are held as raw pointers, each paired with a life reference
    // that is checked before later use.
    if (cameraController) cameraLife = cameraController->Life();
    completedModules = container.TryResolve<CompletedModulesInfo>();
    modals = container.TryResolve<IModalsController>();
}

void NewBuildingPopupModal::Start() {
    UiButtonPlus* button = closeButton.Get();
    if (!button || !button->Get()) {
        // Nothing would close the pop-up: it goes at once.
        engine::Log::Error("NewBuildingPopupModal has no closeButton", Object().Name());
        if (auto* modal = Object().GetComponent<IModal>()) modal->Hide();
        return;
    }
    hudObject = PopupCamera::HideHud(modals, Object());
    if (!hudObject) return;
    hudLife = hudObject->Life();
    counter = 0;
    ShowModule(counter);
    click = button->Get()->OnClick.Connect([this] { Next(); });
}

void NewBuildingPopupModal::OnDestroy() {
    click.Reset();
    // Null when Start returned early, so there is neither a HUD to bring back nor a camera to
    // settle.
    if (!hudObject) return;
    if (hudLife.IsAlive()) hudObject->SetActive(true);
    hudObject = nullptr;
    PopupCamera::Settle(Camera(), view && viewLife.IsAlive() ? &view->Object() : nullptr);
}

void NewBuildingPopupModal::ShowModule(int32_t index) {
    ModuleView* shown = completedModules ? completedModules->GetModule(static_cast<size_t>(index)) : nullptr;
    // An index without a module leaves the previous name, view and camera as they are.
    if (!shown) return;
    view = shown;
    viewLife = shown->Life();
    if (UiLocalizeText* label = nameBuildingText.Get(); label && label->Get() && shown->Module())
        label->Get()->SetID(shown->Module()->Info().LocalizationNameId());
    PopupCamera::Focus(Camera(), shown->Object());
}

void NewBuildingPopupModal::Next() {
    // With 3 rooms the counter runs 0, 1, 2; the third press makes it 3, which hides the pop-up.
    ++counter;
    if (completedModules && counter < static_cast<int32_t>(completedModules->Count())) {
        ShowModule(counter);
        return;
    }
    if (auto* modal = Object().GetComponent<IModal>()) modal->Hide();
}

}  // namespace bw
