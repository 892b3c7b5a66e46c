/*
 * Plays a lesson about one room: it waits until the room is owned and its remote key lets it
 * through, turns the camera to it and runs three messages. Prepare looks the room up; the wait and
 * the steps both work on that result and return at once when there is none. ExecuteAsync switches
 * off the stacked screens, the offers and the location events, and CleanUp switches them on again,
 * finding the screens through the handles in hiddenScreens.
 */
#include "ui/tutorial/Hypnotherapy.h"

#include <algorithm>
#include <cctype>

#include <glm/vec2.hpp>

#include "core/remote/RemoteBalanceKeysInfo.h"
#include "data/modules/ModuleIds.h"
#include "engine/di/Container.h"
#include "engine/objects/SceneObject.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/tasks/Await.h"
#include "framework/extensions/To.h"
#include "logic/location_events/LocationEventsController.h"
#include "scene/CameraController.h"
#include "scene/LocationView.h"
#include "scene/ModuleView.h"
#include "ui/modals/CanvasModal.h"
#include "ui/modals/ModalsController.h"
#include "ui/shop/OffersUIController.h"
#include "ui/tutorial/CutsceneModal.h"

namespace bw {

void Hypnotherapy::Fields(engine::FieldVisitor& v) {
    Scenario::Fields(v);
    v("specialModuleId", specialModuleId);
    v("remoteBalanceKey", remoteBalanceKey);
}

void Hypnotherapy::Inject(engine::Container& container, engine::World& gameWorld, engine::LifetimeRef scope) {
    Scenario::Inject(container, gameWorld, std::move(scope));
    camera = container.TryResolve<CameraController>();
    locationView = container.TryResolve<LocationView>();
    offersUIController = ScopedService<OffersUIController>::Resolve(container);
    locationEvents = ScopedService<LocationEventsController>::Resolve(container);
    keys = ScopedService<RemoteBalanceKeysInfo>::Resolve(container);
}

// The answer leans towards true: only a key that is listed can switch the room off. A listed value
// of 1 gives true; 0, -2 or a value that yields no integer gives false.
bool Hypnotherapy::IsActiveTargetModule() const {
    // all_of is true for an empty string too. The unsigned char parameter matters, because isspace
    // is undefined for negative char values.
    const bool blank = std::all_of(remoteBalanceKey.begin(), remoteBalanceKey.end(),
                                   [](unsigned char c) { return std::isspace(c) != 0; });
    if (blank) return true;
    const RemoteBalanceKeysInfo* values = keys.Get();
    KeyInfo* key = nullptr;
    if (!values || !values->TryGet(remoteBalanceKey, key) || !key) return true;
    const std::optional<int32_t> value = To::Int(key->Value());
    return value && *value > 0;
}

void Hypnotherapy::Prepare() {
    // Cleared first, so a room from an earlier pass is not kept when this search finds none.
    moduleView.Reset();
    if (LocationView* view = locationView.Get()) {
        for (ModuleView* module : view->ModuleViews()) {
            if (module && module->Id() == specialModuleId) {
                moduleView = module;
                break;
            }
        }
    }
}

engine::Task<> Hypnotherapy::WaitForStartAsync(engine::CancellationToken token) {
    // A clinic without the room has nothing to show: the steps end at once and the lesson is recorded.
    if (!moduleView) co_return;
    co_await engine::WaitUntil(
        [this] {
            // A room gone with its scene ends the pass by the scope's end, not by this wait.
            ModuleView* room = moduleView.Get();
            // Both conditions are read afresh at each check, so a change during the wait counts;
            // the key is looked at only for an owned room.
            return room && room->IsOwned() && IsActiveTargetModule();
        },
        token);
}

engine::Task<> Hypnotherapy::ExecuteAsync(engine::CancellationToken token) {
    if (!moduleView) co_return;
    hiddenScreens.clear();
    // Walked before the cutscene is shown, so the cutscene is not among the screens switched off.
    for (CanvasModal* screen : Modals->TypedStack()) {
        screen->SceneObject().SetActive(false);
        hiddenScreens.emplace_back(&screen->SceneObject());
    }
    if (OffersUIController* offers = offersUIController.Get()) offers->Subscribe(false);
    if (LocationEventsController* events = locationEvents.Get()) events->UnSubscribe();
    co_await engine::NextFrame(token);

    // Looked up again, since the room may have gone during the frame's wait.
    ModuleView* room = moduleView.Get();
    if (!room) throw ScenarioNotFound("ModuleView");
    auto* cutscene = Modals->Show<CutsceneModal>();
    if (!cutscene) throw ScenarioNotFound("CutsceneModal");
    if (CameraController* follow = camera.Get()) {
        // The first target saves where the camera was; the second, at once, is the move that is seen.
        follow->SetTarget(room->Object(), std::nullopt, FocusScaleRatio);
        follow->SetFollow(true);
        follow->SetTarget(room->Object(), room->Object(), glm::vec2(0.5f, 0.875f), ShowScaleRatio);
    }
    cutscene->Dispose();

    co_await SpeechAsync(0, 0, 2, token);
}

void Hypnotherapy::CleanUp() {
    // A screen destroyed during the lesson gives null here and is passed over, as is one already
    // being destroyed.
    for (const auto& screen : hiddenScreens)
        if (engine::SceneObject* alive = screen.Get(); alive && !alive->IsDestroying())
            alive->SetActive(true);
    hiddenScreens.clear();
    moduleView.Reset();
    if (OffersUIController* offers = offersUIController.Get()) offers->Subscribe(true);
    if (LocationEventsController* events = locationEvents.Get()) events->Subscribe();
    if (CameraController* follow = camera.Get()) follow->SetFree(false);
}

}  // namespace bw
