/*
 * Presents newly opened rooms one after another: it shows a room's name, picture and teasers,
 * waits for the watch button, moves the camera to the room and pauses before the next. Start hides
 * the modal at the front of the stack and launches PresentAsync, which runs across frames and
 * closes this modal after the last room. OnDestroy cancels that task and shows the hidden modal
 * again.
 */
#include "ui/clinic/ResearchedModuleModal.h"

#include "data/modules/ModuleId.h"
#include "data/modules/ModuleIds.h"
#include "data/modules/ModuleInfo.h"
#include "data/modules/ModulesInfo.h"
#include "data/research/ModuleResearchInfo.h"
#include "engine/assets/Template.h"
#include "engine/di/Container.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/World.h"
#include "engine/tasks/Await.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiImage.h"
#include "logic/modules/ModuleController.h"
#include "scene/CameraController.h"
#include "scene/ModuleView.h"
#include "ui/clinic/ResearchedAreasUI.h"
#include "ui/controls/ControlWidgets.h"
#include "ui/modals/IModal.h"
#include "ui/modals/IModalsController.h"
#include "ui/widgets/UiLocalizeText.h"

namespace bw {

void ResearchedModuleModal::Fields(engine::FieldVisitor& v) {
    v("hiddenObject", hiddenObject);
    v("moduleLabel", moduleLabel);
    v("previewImage", previewImage);
    v("watchButton", watchButton);
    v("teasersPlace", teasersPlace);
    v("teaserTemplate", teaserTemplate);
}

void ResearchedModuleModal::Inject(engine::Container& container) {
    modulesInfo = container.TryResolve<ModulesInfo>();
    modals = container.TryResolve<IModalsController>();
    cameraController = container.TryResolve<CameraController>();
    areaInfo = container.TryResolve<ModuleResearchInfo>();
    researchedModules = container.TryResolve<ResearchedModulesInfo>();
}

void ResearchedModuleModal::Start() {
    if (modals) {
        const std::vector<IModal*> stack = modals->Stack();
        // The front modal is hidden only when it is not this one; otherwise the pop-up would
        // switch itself off.
        if (!stack.empty() && stack.front() != Object().GetComponent<IModal>()) {
            hudObject = &stack.front()->SceneObject();
            // The hidden modal may be destroyed before this one, so its lifetime is kept to check
            // before it is shown again.
            hudLife = stack.front()->Life();
            hudObject->SetActive(false);
        }
    }
    PresentAsync().Forget();
}

void ResearchedModuleModal::OnDestroy() {
    // Ends whichever wait PresentAsync is in, so the task returns instead of going on with a
    // destroyed component.
    life.Cancel();
    if (hudObject && hudLife.IsAlive()) hudObject->SetActive(true);
    hudObject = nullptr;
}

// Called only from PresentAsync's loop, which runs only when `researchedModules` exists. A room
// whose view is gone still turns the panel on but leaves the earlier texts and picture in place.
void ResearchedModuleModal::ShowModule(size_t index) {
    ModuleView* view = researchedModules->GetModule(index);
    ModuleController* module = view ? view->Module() : nullptr;
    if (engine::SceneObject* shown = hiddenObject.Get()) shown->SetActive(true);
    if (!module) return;
    if (UiLocalizeText* widget = moduleLabel.Get(); widget && widget->Get())
        widget->Get()->SetID(module->Info().LocalizationNameId());
    if (engine::UiImage* image = previewImage.Get(); image && !module->Info().Preview().empty())
        image->SetSprite(module->Info().Preview());
    engine::UiElement* place = teasersPlace.Get();
    if (!place || !teaserTemplate || !areaInfo) return;
    // The teasers are the area's: the labels of an earlier room give way to this one's.
    for (engine::SceneObject* child : place->Object().Children()) GetWorld().Destroy(*child);
    for (const ModuleId* teaser : areaInfo->TeaserModules()) {
        engine::SceneObject* copy = teaserTemplate->Instantiate(GetWorld(), &place->Object());
        UiLocalizeText* label = copy ? copy->GetComponent<UiLocalizeText>() : nullptr;
        if (!label || !label->Get() || !teaser) continue;
        std::shared_ptr<ModuleInfo> info;
        // The sprite form needs both a module record and an icon. With an icon "lab" and a name id
        // "LabName" the label becomes "<sprite name=lab> {LabName}"; otherwise the teaser's plain
        // localization id is used.
        if (modulesInfo && modulesInfo->TryGet(areaInfo->LocationId(), teaser, 0, info) && info &&
            !info->Icon().empty()) {
            label->Get()->SetID("<sprite name=" + info->Icon() + "> {" + info->LocalizationNameId() + "}");
        } else {
            label->Get()->SetID(teaser->ToLocalizationId());
        }
    }
}

engine::Task<> ResearchedModuleModal::PresentAsync() {
    // Without any rooms the loop is skipped and the modal hides itself straight away.
    const size_t count = researchedModules ? researchedModules->Count() : 0;
    for (size_t i = 0; i < count; ++i) {
        ShowModule(i);
        if (UiButtonPlus* button = watchButton.Get(); button && button->Get()) {
            // Cleared before each wait, or the press for the previous room would count for this
            // one too.
            watched = false;
            // The connection lasts only to the end of this block, so presses during the camera
            // pause are not recorded.
            engine::Subscription clicked = button->Get()->OnClick.Connect([this] { watched = true; });
            const bool pressed =
                co_await engine::WaitUntil([this] { return watched; }, life.Token()).NoThrow();
            // A false result means the wait was cancelled, so the task leaves without touching the
            // view, camera or modal.
            if (!pressed) co_return;
        }
        // The view is fetched again because it may have gone while the player was deciding; the
        // camera then stays where it is.
        ModuleView* view = researchedModules->GetModule(i);
        if (view && cameraController) cameraController->SetTarget(view->Object(), std::nullopt, 1.0f);
        // The panel is hidden during the pause to leave the room in view, and ShowModule turns it
        // on for the next one.
        if (engine::SceneObject* shown = hiddenObject.Get()) shown->SetActive(false);
        const bool waited = co_await engine::Delay(1, engine::TimeKind::Realtime, life.Token()).NoThrow();
        if (!waited) co_return;
    }
    if (cameraController) cameraController->SetFree(false);
    if (auto* modal = Object().GetComponent<IModal>()) modal->Hide();
}

}  // namespace bw
