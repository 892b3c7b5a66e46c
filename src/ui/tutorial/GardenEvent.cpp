/*
 * Tells a story in speech while the game stands still and the other screens are off. Prepare and
 * ExecuteAsync both test the current location before they touch the offers, and cancel the run
 * elsewhere. Inside ExecuteAsync two scoped objects hold the screens and the time scale, so both
 * are put back however the coroutine ends. CleanUp restarts the location's absence count and turns
 * the offers on again, provided that the scope is alive and the location still matches.
 */
#include "ui/tutorial/GardenEvent.h"

#include <vector>

#include "core/time/AbsenceController.h"
#include "data/locations/LocationId.h"
#include "engine/di/Container.h"
#include "engine/objects/SceneObject.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/tasks/Await.h"
#include "logic/economy/GiftController.h"
#include "logic/locations/LocationController.h"
#include "logic/locations/LocationsController.h"
#include "logic/supplies/GarbageController.h"
#include "scene/LocationView.h"
#include "ui/modals/CanvasModal.h"
#include "ui/modals/ModalsController.h"
#include "ui/shop/BankUI.h"
#include "ui/tutorial/GameSpeed.h"
#include "ui/tutorial/TutorialSpeechModal.h"

namespace bw {

namespace {

// The screens the story switched off come back when it ends, also when it is cancelled or fails.
class ScreensOff {
public:
    explicit ScreensOff(const std::vector<CanvasModal*>& stack) {
        for (CanvasModal* screen : stack) {
            screen->SceneObject().SetActive(false);
            screens.emplace_back(&screen->SceneObject());
        }
    }
    // After an explicit Restore the list is empty, so this second call changes nothing.
    ~ScreensOff() { Restore(); }
    ScreensOff(const ScreensOff&) = delete;
    ScreensOff& operator=(const ScreensOff&) = delete;

    void Restore() {
        for (const auto& screen : screens)
            if (engine::SceneObject* alive = screen.Get(); alive && !alive->IsDestroying())
                alive->SetActive(true);
        screens.clear();
    }

private:
    // Handles rather than pointers, because a screen can be destroyed while the story runs;
    // Restore passes over those.
    std::vector<engine::Handle<engine::SceneObject>> screens;
};

}  // namespace

void GardenEvent::Fields(engine::FieldVisitor& v) {
    Scenario::Fields(v);
    v("eventLocationId", eventLocationId);
    v("characterTemplate", characterTemplate);
}

void GardenEvent::Inject(engine::Container& container, engine::World& gameWorld, engine::LifetimeRef scope) {
    Scenario::Inject(container, gameWorld, std::move(scope));
    locations = container.TryResolve<LocationsController>();
    bankUI = container.TryResolve<BankUI>();
    locationView = container.TryResolve<LocationView>();
    gift = container.TryResolve<GiftController>();
    garbage = container.TryResolve<GarbageController>();
}

bool GardenEvent::IsInEventLocation() const {
    const LocationController* current = locations ? locations->CurrentLocation().Value() : nullptr;
    // A missing controller, no current location and an unset eventLocationId are each taken as not
    // being there.
    return eventLocationId && current && current->Id() == eventLocationId;
}

void GardenEvent::SwitchOffers(bool on) {
    if (BankUI* bank = bankUI.Get()) bank->SetEnabled(on);
    // Services that did not resolve in this scope are skipped.
    if (gift) gift->SetIsEnabled(on);
    if (garbage) garbage->SetIsEnabled(on);
}

void GardenEvent::Prepare() {
    if (!IsInEventLocation()) {
        ScenarioCancel();
        return;
    }
    SwitchOffers(false);
}

engine::Task<> GardenEvent::WaitForStartAsync(engine::CancellationToken) {
    co_return;
}

engine::Task<> GardenEvent::ExecuteAsync(engine::CancellationToken token) {
    // Tested again because the location is read live and may differ from the one Prepare saw.
    if (!IsInEventLocation()) {
        ScenarioCancel();
        co_return;
    }
    SwitchOffers(false);
    // Taken before the speech screen is shown, so that screen is not among those switched off.
    ScreensOff screens(Modals->TypedStack());
    // Declared after the screens, so on leaving it is destroyed first: the scale returns to 1
    // before screens that are still off come back.
    GameSpeed still(*time, 0, true);
    auto* speech = Modals->Show<TutorialSpeechModal>();
    if (!speech) throw ScenarioNotFound("TutorialSpeechModal");
    engine::Handle<TutorialSpeechModal> shown(speech);
    // For this lesson the key is "tutor_gardenEvent_title".
    speech->SetTitle("tutor_" + ScenarioName() + "_title");
    if (characterTemplate) speech->SetCharacterTemplate(characterTemplate);
    std::exception_ptr failure;
    try {
        // The bound is inclusive: with LastMessage at 4, five messages are told, 0 to 4. The
        // handle is tested before each one, as the screen may have closed during the wait.
        for (int i = 0; i <= LastMessage; ++i) {
            if (!shown) throw ScenarioNotFound("TutorialSpeechModal");
            shown->SetMessage(GetLocalizationId(i));
            co_await WaitNextAsync(*shown, token);
        }
        // Reached only after the last wait has returned; a cancel or an error goes to the handler
        // and skips this line.
        isFinishable = true;
        screens.Restore();
    } catch (...) {
        // Kept until the speech screen is closed below, then thrown on, so success and failure
        // share one closing step.
        failure = std::current_exception();
    }
    if (TutorialSpeechModal* open = shown.Get()) open->Dispose();
    if (failure) std::rethrow_exception(failure);
}

void GardenEvent::CleanUp() {
    // The services went with an ended scope; the story is told again under the next one.
    if (!IsScopeAlive()) {
        isFinishable = false;
        return;
    }
    if (!IsInEventLocation()) {
        ScenarioCancel();
        return;
    }
    isFinishable = false;
    // The time spent in the story is no time away.
    if (LocationView* view = locationView.Get())
        if (LocationController* location = view->Location()) location->Absence().Reset();
    SwitchOffers(true);
}

}  // namespace bw
