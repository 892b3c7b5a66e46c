/*
 * Ties a research button to a staff count and swaps the bureau's own panel with the research
 * screen. Start wires the click and the count; Open shows the screen and listens for its hiding,
 * and ResearchHidden undoes what Open did. The screen is kept as a component handle and cast back
 * to IModal when needed, so both ResearchHidden and OnDestroy can take the listener off it.
 */
#include "ui/clinic/EngineeringBureau.h"

#include "data/params/IParam.h"
#include "data/units/UnitsGroup.h"
#include "engine/di/Container.h"
#include "engine/objects/SceneObject.h"
#include "engine/reflect/FieldVisitor.h"
#include "logic/units/UnitsController.h"
#include "scene/ModuleView.h"
#include "ui/clinic/ResearchModal.h"
#include "ui/controls/ControlWidgets.h"
#include "ui/modals/IModal.h"
#include "ui/modals/IModalsController.h"
#include "ui/modals/ModalArgument.h"
#include "ui/modals/ModalsControllerExtensions.h"

namespace bw {

void EngineeringBureau::Fields(engine::FieldVisitor& v) {
    v("group", group);
    v("panel", panel);
    v("researchButton", researchButton);
    v("closeButton", closeButton);
}

void EngineeringBureau::Inject(engine::Container& container) {
    modalController = container.TryResolve<IModalsController>();
    units = container.TryResolve<UnitsController>();
    moduleView = container.TryResolve<ModuleView>();
}

void EngineeringBureau::Start() {
    UiButtonPlus* button = researchButton.Get();
    // Connected before the staff lookup, so the click works even when no count is found and Start
    // returns early.
    if (ButtonPlus* control = button ? button->Get() : nullptr)
        click = control->OnClick.Connect([this] { Open(); });
    IParam* count = nullptr;
    if (!units || !units->TryGetCountPersistent(group, count) || !count) return;
    engineersCount = count->OnChanged().Subscribe(
        Listener<const double&>(ListenerKey::Of<&EngineeringBureau::UpdateInteractable>(this), Life(),
                                [this](const double& value) { UpdateInteractable(value); }));
    // The present count is applied by hand; the subscription above is there for later changes.
    UpdateInteractable(count->Value());
}

void EngineeringBureau::OnDestroy() {
    click.Reset();
    engineersCount.Reset();
    if (auto* shown = dynamic_cast<IModal*>(modal.Get()))
        shown->ForgetHidden(ListenerKey::Of<&EngineeringBureau::ResearchHidden>(this));
    modal.Reset();
}

void EngineeringBureau::UpdateInteractable(double count) {
    UiButtonPlus* button = researchButton.Get();
    if (!button) return;
    // The flag goes to the widget as well as to its control, which may be absent. A count of 0
    // disables both.
    button->interactable = count > 0;
    if (ButtonPlus* control = button->Get()) control->interactable = count > 0;
}

void EngineeringBureau::Open() {
    if (!modalController || !moduleView) return;
    ResearchModal* research = nullptr;
    IModal* shown = nullptr;
    if (!ModalsControllerExtensions::TryShow(*modalController, research, shown,
                                             {ModalArgument::Of<ModuleView>(*moduleView)}))
        return;
    modal = dynamic_cast<engine::Component*>(shown);
    // The key is built from the method and this object; ForgetHidden must be given the same pair
    // to find the listener.
    shown->ListenHidden(Listener<>(ListenerKey::Of<&EngineeringBureau::ResearchHidden>(this), Life(),
                                   [this] { ResearchHidden(); }));
    // Done last, so a screen that fails to show leaves the panel visible.
    if (engine::SceneObject* own = panel.Get()) own->SetActive(false);
}

void EngineeringBureau::ResearchHidden() {
    // Dropped on each hiding because the next Open registers the listener again.
    if (auto* shown = dynamic_cast<IModal*>(modal.Get()))
        shown->ForgetHidden(ListenerKey::Of<&EngineeringBureau::ResearchHidden>(this));
    modal.Reset();
    if (engine::SceneObject* own = panel.Get()) own->SetActive(true);
}

}  // namespace bw
