/*
 * Leads the player through building one room: tap the room, press the build button at no cost,
 * close the screen. ExecuteAsync runs these steps in order between an opening and a closing
 * speech, polling for clicks and for the screen to go. Room and screen are kept as handles, since
 * the player or the game may remove them during a wait. A missing piece that the lesson cannot go
 * on without raises ScenarioNotFound, while having no room to build ends the pass quietly.
 */
#include "ui/tutorial/Build.h"

#include <memory>

#include <glm/glm.hpp>

#include "core/trade/MoneyFree.h"
#include "core/trade/TradeButton.h"
#include "data/modules/ModuleIds.h"
#include "engine/di/Container.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/World.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/tasks/Await.h"
#include "engine/ui/Button.h"
#include "logic/modules/ModuleController.h"
#include "scene/CameraController.h"
#include "scene/LocationView.h"
#include "scene/ModuleView.h"
#include "ui/clinic/ModuleConstructionModal.h"
#include "ui/controls/ControlWidgets.h"
#include "ui/modals/CanvasModal.h"
#include "ui/modals/ModalArgument.h"
#include "ui/modals/ModalsController.h"
#include "ui/modals/ModalsControllerExtensions.h"
#include "ui/shop/ShopModalOpener.h"
#include "ui/tutorial/AreaModal.h"
#include "ui/tutorial/Finger.h"
#include "ui/widgets/ButtonFX.h"
#include "ui/widgets/UiTradeButton.h"

namespace bw {

namespace {

// The band across the screen through which the room is tapped: the golden section of its height.

void MakeFree(TradeButton& button) {
    const IMoney* price = button.Money();
    // A price that is already free is left alone, so calling this on every poll does not replace
    // the money each time.
    if (!price || price->Currency() != MoneyFree::CurrencyName)
        button.SetMoney(std::make_unique<MoneyFree>());
}

}  // namespace

void Build::Fields(engine::FieldVisitor& v) {
    Scenario::Fields(v);
    v("hudDisablePaths", hudDisablePaths);
    v("roomModule", roomModule);
    v("roomModuleIndex", roomModuleIndex);
    v("worldFingerTemplate", worldFingerTemplate);
    v("canvasFingerTemplate", canvasFingerTemplate);
}

void Build::Inject(engine::Container& container, engine::World& gameWorld, engine::LifetimeRef scope) {
    Scenario::Inject(container, gameWorld, std::move(scope));
    camera = container.TryResolve<CameraController>();
    locationView = container.TryResolve<LocationView>();
}

void Build::Prepare() {
    if (CanvasModal* hud = Hud()) hudModal = hud;
}

engine::Task<> Build::WaitForStartAsync(engine::CancellationToken) {
    // There is nothing to wait for, so the lesson can start at once.
    co_return;
}

ModuleView* Build::ChooseRoom() const {
    const std::vector<ModuleView*>* views = nullptr;
    LocationView* view = locationView.Get();
    if (!view || !view->TryGet(roomModule, views)) return nullptr;
    for (ModuleView* room : *views) {
        ModuleController* module = room ? room->Module() : nullptr;
        // Takes the first room in the list that is not owned and whose index is within the limit.
        // With a limit of 2, an owned room 0 is passed over, room 1 is taken, and room 3 would be
        // refused.
        if (module && !module->IsOwned() && module->Descriptor().Index() <= roomModuleIndex) return room;
    }
    return nullptr;
}

engine::Task<> Build::ExecuteAsync(engine::CancellationToken token) {
    if (CanvasModal* hud = hudModal.Get()) {
        // The paths are looked up from the HUD's own object, so they must be relative to it.
        for (const std::string& path : hudDisablePaths) Disable(hud->SceneObject().Find(path));
    }
    co_await engine::NextFrame(token);

    ModuleView* chosen = ChooseRoom();
    if (!chosen) co_return;
    engine::Handle<ModuleView> room(chosen);
    if (CameraController* follow = camera.Get()) follow->SetTarget(chosen->Object(), std::nullopt, 1.0f);

    co_await SpeechAsync(0.1, 0, 0, token);

    // The speech takes time and the room may vanish meanwhile; the same check follows the tap for
    // the same reason.
    if (!room) throw ScenarioNotFound("ModuleView");
    co_await TapRoomAsync(*room, worldFingerTemplate, glm::vec3(0), token);

    if (!room) throw ScenarioNotFound("ModuleView");
    ModuleConstructionModal* construction = nullptr;
    CanvasModal* frame = nullptr;
    if (!ModalsControllerExtensions::TryShow<ModuleConstructionModal, CanvasModal>(
            *Modals, construction, frame, {ModalArgument::Of<ModuleView>(*room)}))
        throw ScenarioNotFound("ModuleConstructionModal");
    engine::Handle<ModuleConstructionModal> screen(construction);

    UiButtonPlus* close = construction->CloseButton();
    LockScreen(*frame, {close ? close->Object().GetComponent<ButtonFX>() : nullptr});
    UiTradeButton* finishElement = construction->finishButton.Get();
    if (finishElement) {
        // Only the finish button of this screen loses the component, and CleanUp does not put it
        // back.
        if (auto* opener = finishElement->Object().GetComponent<ShopModalOpenerOnTradeFail>())
            world->Destroy(*opener);
    }
    if (TradeButton* finish = construction->FinishButton())
        finish->SetAction(TradeButton::TradeAction::PayIfAvailable);
    UiTradeButton* buildElement = construction->buildButton.Get();
    TradeButton* build = construction->BuildButton();
    if (!buildElement || !build) throw ScenarioNotFound("BuildButton");
    MakeFree(*build);

    {
        // The finger lives until the end of this block, so it is gone before the screen is
        // unlocked.
        ScopedFinger pointer(MakeFinger(canvasFingerTemplate, buildElement->Object()));
        engine::Handle<UiTradeButton> buildHandle(buildElement);
        bool clicked = false;
        bool listening = false;
        engine::Subscription click;
        // The screen may redraw the price: the build stays free until it is bought. The button's control
        // exists once the new screen is enabled, so the click is listened to from the first frame it is.
        co_await engine::WaitUntil(
            [&clicked, &listening, &click, &buildHandle, &screen] {
                // A closed screen ends the wait as well as a click, so the lesson does not hang
                // when the player leaves without building.
                if (clicked || !screen) return true;
                TradeButton* button = buildHandle ? buildHandle->Get() : nullptr;
                if (!button) return false;
                // The flag makes the connection once; connecting again on each poll would replace
                // the subscription every time.
                if (!listening && button->Button()) {
                    click = button->Button()->OnClick.Connect([&clicked] { clicked = true; });
                    listening = true;
                }
                MakeFree(*button);
                return false;
            },
            token);
    }
    UnlockScreen();

    // Skipped if the screen has already closed. Without a close button no finger is shown, but the
    // lesson still waits for the screen to go.
    if (ModuleConstructionModal* open = screen.Get()) {
        UiButtonPlus* closeButton = open->CloseButton();
        ScopedFinger pointer(closeButton ? MakeFinger(canvasFingerTemplate, closeButton->Object()) : nullptr);
        if (Finger* finger = pointer.Get()) finger->Rotate({0, 180, -30});
        co_await engine::WaitUntil([&screen] { return !screen; }, token);
    }

    co_await SpeechAsync(0.1, 1, 1, token);
}

void Build::CleanUp() {
    // Gives up the camera hold taken in ExecuteAsync, and does nothing if the camera is gone or
    // was not resolved.
    if (CameraController* follow = camera.Get()) follow->SetFree(false);
}

}  // namespace bw
