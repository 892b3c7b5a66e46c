/*
 * Runs the upgrade lesson as one coroutine that alternates between setting up what the player may
 * touch and waiting for the player to do it. Prepare hides the open screens and CleanUp brings
 * them back; between them ExecuteAsync finds the room and its part, opens the upgrade screen and
 * narrows its controls to one at a time. Objects can vanish during a wait, so those needed later
 * are kept in handles and looked at again afterwards. A missing piece that the lesson cannot do
 * without ends it with ScenarioNotFound.
 */
#include "ui/tutorial/Upgrade.h"

#include <memory>

#include <glm/glm.hpp>

#include "core/trade/MoneyFree.h"
#include "core/trade/TradeButton.h"
#include "data/modules/ModuleIds.h"
#include "engine/di/Container.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/World.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/reflect/VectorField.h"
#include "engine/tasks/Await.h"
#include "engine/ui/Button.h"
#include "logic/modules/ModuleController.h"
#include "scene/CameraController.h"
#include "scene/LocationView.h"
#include "scene/ModuleView.h"
#include "ui/clinic/ModuleToggle.h"
#include "ui/clinic/ModuleUpgradeModal.h"
#include "ui/controls/ControlWidgets.h"
#include "ui/controls/TogglePlus.h"
#include "ui/modals/CanvasModal.h"
#include "ui/modals/ModalArgument.h"
#include "ui/modals/ModalsController.h"
#include "ui/modals/ModalsControllerExtensions.h"
#include "ui/tutorial/AreaModal.h"
#include "ui/tutorial/Finger.h"
#include "ui/widgets/ButtonFX.h"
#include "ui/widgets/UiTradeButton.h"

namespace bw {

namespace {

// The toggles of the screen's parts that are active now.
std::vector<ModuleToggle*> ActiveToggles(ModuleUpgradeModal& screen) {
    return screen.Object().GetComponentsInChildren<ModuleToggle>(false);
}

// Blocks input and disables the component as well; a null toggle is accepted, since a part may
// have none.
void SwitchOff(TogglePlus* toggle) {
    if (!toggle) return;
    toggle->interactable = false;
    toggle->SetEnabled(false);
}

}  // namespace

void Upgrade::Fields(engine::FieldVisitor& v) {
    Scenario::Fields(v);
    v("roomModule", roomModule);
    v("upgradeModule", upgradeModule);
    v("worldFingerTemplate", worldFingerTemplate);
    v("worldFingerOffset", worldFingerOffset);
    v("canvasFingerTemplate", canvasFingerTemplate);
}

// Both lookups may come back empty. The lesson runs without a camera, which is tested at each use,
// but without a location view ExecuteAsync throws.
void Upgrade::Inject(engine::Container& container, engine::World& gameWorld, engine::LifetimeRef scope) {
    Scenario::Inject(container, gameWorld, std::move(scope));
    camera = container.TryResolve<CameraController>();
    locationView = container.TryResolve<LocationView>();
}

// The list is emptied first so that CleanUp switches on only the screens hidden by this run.
void Upgrade::Prepare() {
    hiddenScreens.clear();
    for (CanvasModal* screen : Modals->TypedStack()) {
        screen->SceneObject().SetActive(false);
        hiddenScreens.emplace_back(&screen->SceneObject());
    }
}

// Finishes without waiting: this lesson has no start condition of its own.
engine::Task<> Upgrade::WaitForStartAsync(engine::CancellationToken) {
    co_return;
}

engine::Task<> Upgrade::ExecuteAsync(engine::CancellationToken token) {
    co_await engine::Frames(5, token);

    // The location may hold several views of the room's module; the lesson uses the first.
    const std::vector<ModuleView*>* views = nullptr;
    LocationView* location = locationView.Get();
    if (!location || !location->TryGet(roomModule, views) || views->empty() || !views->front())
        throw ScenarioNotFound("There is no room module view");
    // Handles, not bare pointers, because both are used again after waits in which the views may
    // be destroyed.
    engine::Handle<ModuleView> room(views->front());
    engine::Handle<ModuleView> part;
    for (ModuleView* submodule : room->Submodules()) {
        if (submodule && submodule->Id() == upgradeModule) {
            part = submodule;
            break;
        }
    }
    if (!part) throw ScenarioNotFound("ModuleView");
    if (CameraController* follow = camera.Get()) follow->SetTarget(room->Object(), std::nullopt, 1.0f);

    co_await SpeechAsync(0.1, 0, 1, token);

    if (!room) throw ScenarioNotFound("ModuleView");
    co_await TapRoomAsync(*room, worldFingerTemplate, worldFingerOffset, token);

    if (!room) throw ScenarioNotFound("ModuleView");
    ModuleUpgradeModal* upgrade = nullptr;
    CanvasModal* frame = nullptr;
    if (!ModalsControllerExtensions::TryShow<ModuleUpgradeModal, CanvasModal>(
            *Modals, upgrade, frame, {ModalArgument::Of<ModuleView>(*room)}))
        throw ScenarioNotFound("ModuleUpgradeModal");
    engine::Handle<ModuleUpgradeModal> screen(upgrade);
    UiButtonPlus* close = upgrade->CloseButton();
    // The lock lasts through the selection and the purchase, until UnlockScreen below. A null
    // entry is passed when there is no close button.
    LockScreen(*frame, {close ? close->Object().GetComponent<ButtonFX>() : nullptr});

    co_await engine::NextFrame(token);
    if (!screen) throw ScenarioNotFound("ModuleUpgradeModal");
    if (CameraController* follow = camera.Get()) {
        follow->SetFree(false);
        if (room) follow->SetTarget(room->Object(), std::nullopt, 1.0f);
    }

    // Of the active toggles only the one for upgradeModule stays usable, so the player cannot
    // select another part.
    engine::Handle<ModuleToggle> chosen;
    for (ModuleToggle* toggle : ActiveToggles(*screen)) {
        ModuleView* view = toggle->GetModuleView();
        TogglePlus* control = toggle->Toggle();
        if (view && view->Id() == upgradeModule) {
            if (control) control->interactable = true;
            chosen = toggle;
        } else {
            SwitchOff(control);
        }
    }
    TradeButton* buy = screen->SubmoduleUpgradeButton();
    if (!buy) throw ScenarioNotFound("SubmoduleUpgradeButton");
    // Buying stays blocked until the right part is selected; otherwise the purchase could come
    // before the selection step.
    if (engine::Button* control = buy->Button()) control->interactable = false;
    if (!chosen || !chosen->Toggle()) throw ScenarioNotFound("ModuleToggle");

    {
        ScopedFinger pointer(MakeFinger(canvasFingerTemplate, chosen->Object()));
        if (Finger* finger = pointer.Get()) finger->Rotate({0, 180, -75});
        // Also ends when the screen or the toggle is gone, as no selection could follow then and
        // the lesson would hang. The captured locals live in the coroutine's frame, so the
        // references hold while it is suspended.
        co_await engine::WaitUntil(
            [&chosen, &screen] {
                if (!screen || !chosen) return true;
                TogglePlus* control = chosen->Toggle();
                return !control || control->IsOn();
            },
            token);
    }
    if (!screen) throw ScenarioNotFound("ModuleUpgradeModal");
    // The selection is made; switching off every toggle, the chosen one included, keeps it from
    // changing before the purchase.
    for (ModuleToggle* toggle : ActiveToggles(*screen)) SwitchOff(toggle->Toggle());

    // Fetched again instead of reusing the pointer from before the wait. The trade button takes
    // the price, the widget gives the object to point at.
    buy = screen->SubmoduleUpgradeButton();
    UiTradeButton* buyElement = screen->submoduleUpgradeButton.Get();
    if (!buy || !buyElement) throw ScenarioNotFound("SubmoduleUpgradeButton");
    if (engine::Button* control = buy->Button()) control->interactable = true;
    buy->SetMoney(std::make_unique<MoneyFree>());

    {
        ScopedFinger pointer(MakeFinger(canvasFingerTemplate, buyElement->Object()));
        // The purchase is recognised by its result, the part's level leaving 0, for example 0 to
        // 1. A part already above 0 passes at once, and a lost screen or module ends the wait too.
        co_await engine::WaitUntil(
            [&screen, &part] {
                ModuleView* view = part.Get();
                ModuleController* module = view ? view->Module() : nullptr;
                return !screen || !module || module->Level().Value() != 0;
            },
            token);
    }
    // One purchase is enough: the button is switched off so that a second tap buys nothing more.
    // The screen may have closed meanwhile, hence the fresh lookup.
    if (ModuleUpgradeModal* open = screen.Get()) {
        if (TradeButton* bought = open->SubmoduleUpgradeButton()) {
            if (engine::Button* control = bought->Button()) {
                control->interactable = false;
                control->SetEnabled(false);
            }
        }
    }
    // Must come before the next step, which waits for the player to close the screen.
    UnlockScreen();

    if (ModuleUpgradeModal* open = screen.Get()) {
        UiButtonPlus* closeButton = open->CloseButton();
        ScopedFinger pointer(closeButton ? MakeFinger(canvasFingerTemplate, closeButton->Object()) : nullptr);
        if (Finger* finger = pointer.Get()) finger->Rotate({0, 180, -30});
        // The handle turning empty is the sign that the screen was closed. Without a close button
        // the wait still runs, just with no pointer.
        co_await engine::WaitUntil([&screen] { return !screen; }, token);
    }

    co_await SpeechAsync(0.1, 2, 2, token);
}

void Upgrade::CleanUp() {
    if (CameraController* follow = camera.Get()) follow->SetFree(false);
    // A screen may have been destroyed during the lesson, or be on its way out; those are skipped.
    for (const auto& screen : hiddenScreens)
        if (engine::SceneObject* alive = screen.Get(); alive && !alive->IsDestroying())
            alive->SetActive(true);
    hiddenScreens.clear();
}

}  // namespace bw
