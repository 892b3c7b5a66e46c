/*
 * Shows one unit on a screen and holds the camera on it while the screen is open. Start binds the
 * screen to the unit of its view, listens for that unit leaving, puts a marker on it and connects
 * the buttons; the first Update then aims the camera. On the way out BeforeHide drops the unit
 * listeners and the marker, and the camera is let go there or in AfterHide, depending on
 * `deferredReleaseCamera`. A step to a neighbour hides this screen and shows a new one, with
 * `handingOver` telling both hide hooks to leave the camera alone.
 */
#include "ui/clinic/units/UnitSummaryModal.h"

#include "data/units/UnitsGroup.h"
#include "engine/assets/Template.h"
#include "engine/di/Container.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/World.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiNode.h"
#include "logic/units/UnitsController.h"
#include "monetisation/analytics/AnalyticalBehaviour.h"
#include "scene/CameraController.h"
#include "scene/units/UnitView.h"
#include "scene/units/UnitsView.h"
#include "ui/controls/ControlWidgets.h"
#include "ui/modals/IModal.h"
#include "ui/modals/IModalsController.h"
#include "ui/modals/ModalArgument.h"

namespace bw {

namespace {

// Heights below this count as none.
constexpr float Epsilon = 1.0f / 4096.0f;

// A missing button, or one without its inner widget, yields an empty subscription, so a layout may
// leave out any of the three buttons. The caller has to store the result, because clearing it is
// how the click is disconnected.
engine::Subscription OnClick(const engine::Handle<UiButtonPlus>& handle, std::function<void()> call) {
    UiButtonPlus* widget = handle.Get();
    if (!widget || !widget->Get()) return {};
    return widget->Get()->OnClick.Connect(std::move(call));
}

}  // namespace

void UnitSummaryModal::Fields(engine::FieldVisitor& v) {
    v("switchGroup", switchGroup);
    v("switchUI", switchUI);
    v("closeButton", closeButton);
    v("previousButton", previousButton);
    v("nextButton", nextButton);
    v("unitSelectionTemplate", unitSelectionTemplate);
    v("panel", panel);
}

void UnitSummaryModal::Inject(engine::Container& container) {
    units = container.TryResolve<UnitsController>();
    camera = container.TryResolve<CameraController>();
    unitsView = container.TryResolve<UnitsView>();
    unitView = container.TryResolve<UnitView>();
    modals = container.TryResolve<IModalsController>();
}

// The unit is read from the view once, here. Without a view or a unit the screen still gets its
// hide hooks and buttons, but nothing will close it on the unit's behalf.
void UnitSummaryModal::Start() {
    UnitView* view = unitView.Get();
    unit = view ? view->Unit() : nullptr;
    if (units && unit) {
        persisted = units->OnUnitPersisted.Subscribe(Listener<UnitController*, bool>(
            ListenerKey::Of<&UnitSummaryModal::OnUnitPersisted>(this), Life(),
            [this](UnitController* changed, bool isPersistent) { OnUnitPersisted(changed, isPersistent); }));
        // This event carries no flag, so `false` is supplied and the same filter on the screen's
        // own unit applies. The key names Hide to keep it distinct from the listener above.
        silentUnpersisted = units->OnUnitSilentUnpersisted.Subscribe(
            Listener<UnitController*>(ListenerKey::Of<&UnitSummaryModal::Hide>(this), Life(),
                                      [this](UnitController* changed) { OnUnitPersisted(changed, false); }));
    }
    // The marker is created under the unit's view and not under this screen, so hiding the screen
    // does not remove it: BeforeHide and OnDestroy destroy it explicitly.
    if (view && unitSelectionTemplate) {
        // Beside the body's picture, whose size the marker takes.
        unitSelection = unitSelectionTemplate->Instantiate(GetWorld(), &view->Object());
    }
    // Both moments are needed: the listeners and marker go before the hide, while a deferred
    // camera release waits until the screen is hidden.
    if (auto* modal = Object().GetComponent<IModal>()) {
        modal->ListenWillHide(Listener<>(ListenerKey::Of<&UnitSummaryModal::BeforeHide>(this), Life(),
                                         [this] { BeforeHide(); }));
        modal->ListenHidden(
            Listener<>(ListenerKey::Of<&UnitSummaryModal::AfterHide>(this), Life(), [this] { AfterHide(); }));
    }
    closeClick = OnClick(closeButton, [this] { Hide(); });
    previousClick = OnClick(previousButton, [this] { Switch(false); });
    nextClick = OnClick(nextButton, [this] { Switch(true); });
}

void UnitSummaryModal::Update() {
    // The panel's height is known once the screen has been laid out: the unit is framed on the first frame.
    if (framed) return;
    // Set before the attempt, so framing is tried once even if UpdateCameraCenter returns early.
    // Any later reframing needs an explicit call to it.
    framed = true;
    UpdateCameraCenter();
}

// Covers a screen destroyed without being hidden first. After a normal hide the marker handle is
// already null, so the marker is not destroyed twice.
void UnitSummaryModal::OnDestroy() {
    persisted = {};
    silentUnpersisted = {};
    closeClick = {};
    previousClick = {};
    nextClick = {};
    if (engine::SceneObject* marker = unitSelection.Get()) GetWorld().Destroy(*marker);
}

// The controller reports changes of other units too, so only the screen's own unit counts, and
// only when it stops being persistent.
void UnitSummaryModal::OnUnitPersisted(UnitController* changed, bool isPersistent) {
    if (changed && changed == unit && !isPersistent) Hide();
}

void UnitSummaryModal::Hide() {
    if (auto* modal = Object().GetComponent<IModal>()) modal->Hide();
}

// Takes the middle of the space above a panel standing at the bottom of its parent. A panel 300
// high in a parent of 1000 gives (0.3 + 1) * 0.5 = 0.65, halfway between 0.3 and 1. The default is
// used without a panel, node or parent, and also while the parent has no height yet, which keeps
// the division away from zero.
float UnitSummaryModal::ScreenCenter() const {
    engine::UiElement* element = panel.Get();
    if (!element || !element->HasNode()) return DefaultScreenCenter;
    engine::UiNode& node = element->Node();
    const engine::UiNode* parent = node.Parent();
    if (!parent || parent->LayoutRect().h < Epsilon) return DefaultScreenCenter;
    return (node.LayoutRect().h / parent->LayoutRect().h + 1.0f) * 0.5f;
}

void UnitSummaryModal::UpdateCameraCenter() {
    // A hidden or disabled screen must not pull the camera back to its unit.
    if (!Object().ActiveInHierarchy() || !Enabled()) return;
    CameraController* controller = camera.Get();
    UnitView* view = unitView.Get();
    if (!controller || !view) return;
    controller->SetTarget(view->Object(), glm::vec2(0.5f, ScreenCenter()), CameraScaleRatio);
    controller->SetFollow(true);
}

void UnitSummaryModal::Switch(bool next) {
    UnitView* view = unitView.Get();
    if (!view || !unitsView || !modals) return;
    UnitView* sibling = nullptr;
    // Mind the argument order: the next lookup takes the current view first and the result second,
    // the previous lookup the other way round.
    const bool found = next ? unitsView->TryGetNext(*view, sibling, switchGroup, false)
                            : unitsView->TryGetPrevious(sibling, *view, switchGroup, false);
    if (!found || !sibling) return;
    // The next screen takes the camera over as it is: released here, it would save the zoomed state as the
    // one to go back to, and closing after a step would keep the zoom.
    handingOver = true;
    // Has to come after the flag is set, since BeforeHide and AfterHide read it to decide about
    // the camera.
    Hide();
    auto* shown = modals->Show<UnitSummaryModal>({ModalArgument::Of<UnitView>(*sibling)});
    // No screen took the camera over, and the hide hooks may already have skipped the release, so
    // it is done by hand.
    if (!shown) {
        handingOver = false;
        ReleaseCamera();
        return;
    }
    // The step shows another unit on the same screen: it is not a new visit.
    for (AnalyticalBehaviour* analytics : shown->Object().GetComponentsInChildren<AnalyticalBehaviour>(true))
        analytics->startProperty.clear();
}

// The unit listeners go first, so a unit that leaves while the screen is closing does not ask for
// a second hide.
void UnitSummaryModal::BeforeHide() {
    persisted = {};
    silentUnpersisted = {};
    if (engine::SceneObject* marker = unitSelection.Get()) GetWorld().Destroy(*marker);
    unitSelection = nullptr;
    if (!deferredReleaseCamera && !handingOver) ReleaseCamera();
}

// The counterpart of the check in BeforeHide: as long as the deferred flag does not change between
// the two, just one of them releases the camera.
void UnitSummaryModal::AfterHide() {
    if (deferredReleaseCamera && !handingOver) ReleaseCamera();
}

// Acts only while the camera still targets this screen's unit, so a target set by something else
// in the meantime is left in place.
void UnitSummaryModal::ReleaseCamera() {
    CameraController* controller = camera.Get();
    UnitView* view = unitView.Get();
    if (!controller || !view || !controller->HasTarget(view->Object())) return;
    controller->SetFree(false, true);
    controller->SetFollow(false);
}

}  // namespace bw
