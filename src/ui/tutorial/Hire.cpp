/*
 * Leads the player through one free hire. ExecuteAsync speaks, waits in OpenStaffScreenAsync until
 * the staff screen is shown, locks it while HireAsync waits for the click on the one hire button
 * left on, then points at the close button and speaks again. The screen is shared between these
 * steps through the handles modal and staffModal, which empty when it goes; that is both how
 * closing is noticed and why they are tested after waits. Controls hidden or disabled on the HUD
 * are given back in CleanUp.
 */
#include "ui/tutorial/Hire.h"

#include <memory>

#include <glm/vec2.hpp>

#include "core/trade/MoneyFree.h"
#include "core/trade/TradeButton.h"
#include "data/modules/ModuleIds.h"
#include "data/units/UnitIds.h"
#include "data/units/UnitInfo.h"
#include "engine/di/Container.h"
#include "engine/objects/Lifetime.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/World.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/tasks/Await.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiCanvas.h"
#include "logic/units/UnitsController.h"
#include "scene/CameraController.h"
#include "scene/LocationView.h"
#include "scene/ModuleView.h"
#include "ui/clinic/UnitStaffUI.h"
#include "ui/clinic/UnitsStaffModal.h"
#include "ui/controls/ButtonPlus.h"
#include "ui/controls/ControlWidgets.h"
#include "ui/modals/CanvasModal.h"
#include "ui/modals/ModalsController.h"
#include "ui/tutorial/AreaModal.h"
#include "ui/tutorial/Finger.h"
#include "ui/widgets/ButtonFX.h"
#include "ui/widgets/UiTradeButton.h"

namespace bw {

namespace {

// Accepts nullptr, so callers can pass on the result of a lookup that failed.
void SwitchOff(engine::Button* button) {
    if (!button) return;
    button->interactable = false;
    button->SetEnabled(false);
}

void SwitchOffHire(UnitStaffUI& card) {
    UiTradeButton* hire = card.HireButton();
    // Either link may be missing, the card's hire control or the trade button inside it; the card
    // is then left as it is.
    TradeButton* trade = hire ? hire->Get() : nullptr;
    SwitchOff(trade ? trade->Button() : nullptr);
}

void SwitchOffFire(UnitStaffUI& card) {
    UiButtonPlus* fire = card.FireButton();
    SwitchOff(fire ? fire->Get() : nullptr);
}

// The tap blocker under the HUD: the stack gives every new screen an order above the others, so the
// order is put back while the blocker waits.
void PutBelow(AreaModal& area, const CanvasModal* hud) {
    auto* frame = area.Object().GetComponent<CanvasModal>();
    engine::UiCanvas* canvas = frame ? frame->Canvas() : nullptr;
    if (!canvas || !hud) return;
    // One below the HUD: with the HUD at 20 the blocker goes to 19.
    const int order = hud->DrawOrder() - 1;
    // The wait calls this on each poll, so the order is written only when it has changed.
    if (canvas->sortingOrder != order) canvas->SetSortingOrder(order);
}

}  // namespace

void Hire::Fields(engine::FieldVisitor& v) {
    Scenario::Fields(v);
    v("hudHidePaths", hudHidePaths);
    v("hudDisablePaths", hudDisablePaths);
    v("unitToHire", unitToHire);
    v("cameraFocusModule", cameraFocusModule);
    v("hudShowHireButtonPath", hudShowHireButtonPath);
    v("canvasFingerTemplate", canvasFingerTemplate);
}

void Hire::Inject(engine::Container& container, engine::World& gameWorld, engine::LifetimeRef scope) {
    Scenario::Inject(container, gameWorld, std::move(scope));
    camera = container.TryResolve<CameraController>();
    locationView = container.TryResolve<LocationView>();
    units = container.TryResolve<UnitsController>();
}

void Hire::Prepare() {
    CanvasModal* hud = Hud();
    if (!hud) return;
    // ExecuteAsync works on the HUD remembered here and throws if the handle is empty.
    hudModal = hud;
    for (const std::string& path : hudHidePaths) Hide(hud->SceneObject().Find(path));
}

engine::Task<> Hire::WaitForStartAsync(engine::CancellationToken) {
    co_return;
}

engine::Task<> Hire::ExecuteAsync(engine::CancellationToken token) {
    CanvasModal* hud = hudModal.Get();
    if (!hud) throw ScenarioNotFound("HUDModal");
    // The lessons before this one keep the HUD switched off.
    hud->SceneObject().SetActive(true);
    for (const std::string& path : hudDisablePaths) Disable(hud->SceneObject().Find(path));

    // Filled by TryGet. If there is no room of that kind, or no camera, the lesson goes on without
    // moving the view.
    const std::vector<ModuleView*>* views = nullptr;
    if (LocationView* location = locationView.Get();
        location && location->TryGet(cameraFocusModule, views) && !views->empty() && views->front()) {
        if (CameraController* follow = camera.Get())
            follow->SetTarget(views->front()->Object(), std::nullopt, 1.0f);
    }

    co_await SpeechAsync(0.1, 0, 3, token);
    co_await OpenStaffScreenAsync(token);

    // Read from the handles only now, because the step above fills them while it waits.
    UnitsStaffModal* shown = staffModal.Get();
    CanvasModal* frame = modal.Get();
    if (!shown || !frame) throw ScenarioNotFound("UnitsStaffModal");
    UiButtonPlus* close = shown->CloseButton();
    // The lock stays on until the hire is done. A screen without a close button, or a button
    // without the effect, passes nullptr here.
    LockScreen(*frame, {close ? close->Object().GetComponent<ButtonFX>() : nullptr});
    co_await engine::NextFrame(token);
    // The screen may have closed during that frame, and the next line dereferences the handle.
    if (!staffModal) throw ScenarioNotFound("UnitsStaffModal");
    co_await HireAsync(*staffModal, token);
    UnlockScreen();

    if (UnitsStaffModal* open = staffModal.Get()) {
        UiButtonPlus* closeButton = open->CloseButton();
        // The finger lies under the close button and may be destroyed with the screen; the scoped
        // holder copes with both cases.
        ScopedFinger pointer(closeButton ? MakeFinger(canvasFingerTemplate, closeButton->Object()) : nullptr);
        if (Finger* finger = pointer.Get()) finger->Rotate({0, 180, -30});
        // Closing the screen empties the handle, which is the only signal awaited here.
        co_await engine::WaitUntil([this] { return !staffModal; }, token);
    }
    modal.Reset();
    staffModal.Reset();

    co_await SpeechAsync(0.1, 4, 6, token);
}

engine::Task<> Hire::OpenStaffScreenAsync(engine::CancellationToken token) {
    CanvasModal* hud = hudModal.Get();
    engine::SceneObject* staffButton = hud ? hud->SceneObject().Find(hudShowHireButtonPath) : nullptr;
    // Without the button there is no finger, but the wait for the screen still runs.
    ScopedFinger pointer(staffButton ? MakeFinger(canvasFingerTemplate, *staffButton) : nullptr);
    if (Finger* finger = pointer.Get()) finger->Rotate({0, 180, -30});

    auto* area = Modals->Show<AreaModal>();
    if (!area) throw ScenarioNotFound("AreaModal");
    engine::Handle<AreaModal> blocker(area);
    area->SetArea(glm::vec2(0, 0));
    // Under the HUD from the start, so the staff button above the blocker can still be tapped.
    PutBelow(*area, Hud());

    modal.Reset();
    // A handle left from an earlier run could end the wait below before the player has done
    // anything.
    staffModal.Reset();
    // Bounds the reaction to this coroutine: if the wait is cancelled, ForgetShow is not reached,
    // and the end of this lifetime stops the listening instead.
    engine::Lifetime listening;
    // Registering and forgetting must use the same key.
    const ListenerKey reaction{this, nullptr};
    Modals->ListenShow<UnitsStaffModal>(ShowReaction<UnitsStaffModal>(
        reaction, listening.Ref(), [this](IModal& shown, UnitsStaffModal& screen) {
            // Gives nullptr if the shown modal is not a CanvasModal; ExecuteAsync then throws for
            // want of a frame.
            modal = dynamic_cast<CanvasModal*>(&shown);
            staffModal = &screen;
        }));
    // The condition also does work: it puts the blocker back under the HUD on each poll until the
    // staff screen appears.
    co_await engine::WaitUntil(
        [this, &blocker] {
            if (AreaModal* open = blocker.Get()) PutBelow(*open, Hud());
            return static_cast<bool>(staffModal);
        },
        token);
    Modals->ForgetShow<UnitsStaffModal>(reaction);
    if (AreaModal* open = blocker.Get()) open->Dispose();
}

// Prepares the cards first, then waits for the click, then switches the buttons off again. If the
// unit is already in the location's staff, the wait is skipped and only the card changes are made.
engine::Task<> Hire::HireAsync(UnitsStaffModal& screen, engine::CancellationToken token) {
    screen.Highlight(unitToHire);
    engine::Handle<UnitStaffUI> target;
    for (UnitStaffUI* card : screen.UnitUIs()) {
        if (!card) continue;
        if (card->Info() && card->Info()->Id() == unitToHire) {
            // The price is replaced on the wanted card alone; the other cards lose their hire
            // button instead.
            if (UiTradeButton* hire = card->HireButton(); hire && hire->Get())
                hire->Get()->SetMoney(std::make_unique<MoneyFree>());
            target = card;
        } else {
            SwitchOffHire(*card);
        }
        // Firing is switched off on the wanted card too.
        SwitchOffFire(*card);
    }

    // Without a units controller the unit is treated as not hired, so the click is still asked
    // for.
    if (!units || units->Get(unitToHire).empty()) {
        UiTradeButton* hire = target ? target->HireButton() : nullptr;
        if (!hire) throw ScenarioNotFound("UnitStaffUI");
        engine::Handle<UiTradeButton> hireHandle(hire);
        ScopedFinger pointer(MakeFinger(canvasFingerTemplate, hire->Object()));
        // Mirrored by the half turn about y, so -75 becomes a turn of 75 in the plane.
        if (Finger* finger = pointer.Get()) finger->Rotate({0, 180, -75});
        bool clicked = false;
        bool listening = false;
        // Declared after clicked, so it is disconnected before the flag its callback refers to is
        // gone.
        engine::Subscription click;
        co_await engine::WaitUntil(
            [&] {
                // The wait ends on a click or when the button disappears; the test after it tells
                // the two apart and throws for the second.
                if (clicked || !hireHandle) return true;
                TradeButton* trade = hireHandle->Get();
                // The inner button may not exist at the first poll, so connecting is retried until
                // it does; listening keeps it from being connected twice.
                if (!listening && trade && trade->Button()) {
                    click = trade->Button()->OnClick.Connect([&clicked] { clicked = true; });
                    listening = true;
                }
                return false;
            },
            token);
        if (!clicked) throw ScenarioNotFound("UnitStaffUI");
    }

    if (UnitsStaffModal* open = staffModal.Get()) {
        // The list is fetched again through the handle, since the hire may have changed the cards
        // or closed the screen. This time the wanted card's hire button goes off as well.
        for (UnitStaffUI* card : open->UnitUIs()) {
            if (!card) continue;
            SwitchOffHire(*card);
            SwitchOffFire(*card);
        }
    }
}

void Hire::CleanUp() {
    // Undoes the hiding from Prepare and the disabling from ExecuteAsync.
    ShowAll();
    EnableAll();
    // Releases the camera from the room it was aimed at, if it still exists.
    if (CameraController* follow = camera.Get()) follow->SetFree(false);
}

}  // namespace bw
