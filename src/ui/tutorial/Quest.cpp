/*
 * Explains the HUD's quest in one speech with a finger on it, then turns the camera to the outro
 * room. Prepare switches the bank offer, gift and garbage off and stores the HUD for ExecuteAsync,
 * which ends quietly if the HUD or the quest is missing. CleanUp switches the three on and also
 * subscribes the offers and location events that Registration.cpp turns off at its start. Services
 * are looked up at each use and skipped when gone.
 */
#include "ui/tutorial/Quest.h"

#include <optional>

#include "data/modules/ModuleIds.h"
#include "engine/di/Container.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/World.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/tasks/Await.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiTweens.h"
#include "logic/economy/GiftController.h"
#include "logic/location_events/LocationEventsController.h"
#include "logic/locations/LocationController.h"
#include "logic/supplies/GarbageController.h"
#include "scene/CameraController.h"
#include "scene/LocationView.h"
#include "scene/ModuleView.h"
#include "ui/modals/CanvasModal.h"
#include "ui/modals/ModalsController.h"
#include "ui/shop/BankUI.h"
#include "ui/shop/OffersUIController.h"
#include "ui/tutorial/Finger.h"
#include "ui/tutorial/TutorialSpeechModal.h"

namespace bw {

namespace {

// A speech screen hidden when its step ends, however it ends.
class ShownSpeech {
public:
    // Takes a reference because the caller has already ruled out null. The handle lets the
    // destructor pass over a screen that has gone by itself.
    explicit ShownSpeech(TutorialSpeechModal& screen) : screen(&screen) {}
    ~ShownSpeech() {
        if (TutorialSpeechModal* shown = screen.Get()) shown->Dispose();
    }
    ShownSpeech(const ShownSpeech&) = delete;
    ShownSpeech& operator=(const ShownSpeech&) = delete;

private:
    engine::Handle<TutorialSpeechModal> screen;
};

}  // namespace

void Quest::Fields(engine::FieldVisitor& v) {
    Scenario::Fields(v);
    v("hudHidePaths", hudHidePaths);
    v("outroModule", outroModule);
    v("canvasFingerTemplate", canvasFingerTemplate);
    v("hudQuestsPath", hudQuestsPath);
    v("hudQuestPath", hudQuestPath);
}

void Quest::Inject(engine::Container& container, engine::World& gameWorld, engine::LifetimeRef scope) {
    Scenario::Inject(container, gameWorld, std::move(scope));
    camera = container.TryResolve<CameraController>();
    locationView = container.TryResolve<LocationView>();
    bankUI = container.TryResolve<BankUI>();
    gift = ScopedService<GiftController>::Resolve(container);
    garbage = ScopedService<GarbageController>::Resolve(container);
    offersUIController = ScopedService<OffersUIController>::Resolve(container);
    locationEvents = ScopedService<LocationEventsController>::Resolve(container);
}

// Without a HUD nothing is held back and hudModal stays empty, which makes ExecuteAsync return
// early.
void Quest::Prepare() {
    CanvasModal* hud = Hud();
    if (!hud) return;
    if (BankUI* bank = bankUI.Get()) bank->SetEnabled(false);
    if (GiftController* held = gift.Get()) held->SetIsEnabled(false);
    if (GarbageController* held = garbage.Get()) held->SetIsEnabled(false);
    hudModal = hud;
    for (const std::string& path : hudHidePaths) Hide(hud->SceneObject().Find(path));
}

// Sets no condition of its own and completes at once.
engine::Task<> Quest::WaitForStartAsync(engine::CancellationToken) {
    co_return;
}

engine::Task<> Quest::ExecuteAsync(engine::CancellationToken token) {
    co_await engine::Frames(3, token);
    CanvasModal* hud = hudModal.Get();
    engine::SceneObject* found = hud ? hud->SceneObject().Find(hudQuestPath) : nullptr;
    if (!found) co_return;
    // The quest's object may be destroyed in the frame awaited before the finger is made, so it is
    // kept by handle and tested again there.
    engine::Handle<engine::SceneObject> quest(found);

    auto* speech = Modals->Show<TutorialSpeechModal>();
    if (!speech) throw ScenarioNotFound("TutorialSpeechModal");
    {
        // The block closes the speech, and before it the finger, ahead of the camera's move to the
        // room.
        ShownSpeech shown(*speech);
        speech->SetTitle(TitleKey);
        co_await engine::NextFrame(token);
        FadeInPanel();
        speech->SetMessage(GetLocalizationId(0));
        {
            ScopedFinger pointer(quest ? MakeFinger(canvasFingerTemplate, *quest) : nullptr);
            if (Finger* finger = pointer.Get()) finger->HideFinger();
            co_await WaitNextAsync(*speech, token);
        }
    }

    const std::vector<ModuleView*>* views = nullptr;
    LocationView* location = locationView.Get();
    CameraController* follow = camera.Get();
    // Only the first view of the module is used. If the module, its view or the camera is missing,
    // the move is left out and the lesson still ends normally.
    if (location && follow && location->TryGet(outroModule, views) && !views->empty() && views->front())
        follow->SetTarget(views->front()->Object(), std::nullopt, 1.0f);
    // Counted in game time, so a time scale of 0.5 would stretch it to one real second.
    co_await engine::Delay(0.5, engine::TimeKind::Scaled, token);
}

// Starts the fade to full alpha and returns without waiting, so the speech's text appears while
// the panel fades in. If the panel, its alpha group or the tween manager is missing, the panel
// stays as it is.
void Quest::FadeInPanel() {
    CanvasModal* hud = hudModal.Get();
    engine::SceneObject* panel = hud ? hud->SceneObject().Find(hudQuestsPath) : nullptr;
    engine::UiElement* element = panel ? engine::UiElement::Of(*panel) : nullptr;
    auto* group =
        element && element->HasNode() ? element->Node().GetComponent<engine::CanvasGroup>() : nullptr;
    auto* tweens = world ? world->Services().Find<engine::TweenManager>() : nullptr;
    if (!group || !tweens) return;
    // A fade of the panel that is still running stops where it is; this one takes it from there.
    tweens->Kill(group, false);
    engine::UiTweens::GroupAlpha(*tweens, *group, 1, FadeSeconds);
}

// Switches everything on without regard to its state before Prepare.
void Quest::CleanUp() {
    if (CameraController* follow = camera.Get()) follow->SetFree(false);
    if (LocationView* location = locationView.Get(); location && location->Location())
        location->Location()->Absence().Reset();
    if (BankUI* bank = bankUI.Get()) bank->SetEnabled(true);
    if (GiftController* held = gift.Get()) held->SetIsEnabled(true);
    if (GarbageController* held = garbage.Get()) held->SetIsEnabled(true);
    if (LocationEventsController* events = locationEvents.Get()) events->Subscribe();
    // The counterpart of Subscribe(false) in Registration.cpp.
    if (OffersUIController* offers = offersUIController.Get()) offers->Subscribe(true);
}

}  // namespace bw
