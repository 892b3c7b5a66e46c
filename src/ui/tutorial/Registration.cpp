/*
 * Stages a guest's first registration by alternating speeches with cutscene phases, which
 * ExecuteAsync awaits in turn. Apart from ordering the delivery, the phases mostly watch units
 * that act by themselves: they poll for one whose current action uses the registration module, or
 * listen for signals, and aim the camera. ArrivalAsync fills guestView and StaffAsync staffView,
 * which the later phases and ForcedMove use. A skip jumps units to the ends of their paths through
 * onSkipedAction, or through the skipped flag that WalkOnAsync reads.
 */
#include "ui/tutorial/Registration.h"

#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "data/modules/ModuleIds.h"
#include "data/params/IParam.h"
#include "data/units/UnitsGroup.h"
#include "engine/di/Container.h"
#include "engine/loop/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/World.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/tasks/Await.h"
#include "logic/location_events/LocationEventsController.h"
#include "logic/units/UnitsController.h"
#include "scene/CameraController.h"
#include "scene/LocationView.h"
#include "scene/ModuleView.h"
#include "scene/modules/UsableModule.h"
#include "scene/units/UnitView.h"
#include "scene/units/UnitsDeliveryView.h"
#include "scene/units/UnitsView.h"
#include "ui/modals/CanvasModal.h"
#include "ui/modals/ModalsController.h"
#include "ui/shop/OffersUIController.h"
#include "ui/tutorial/CutsceneModal.h"
#include "ui/tutorial/GameSpeed.h"
#include "ui/tutorial/TutorialSpeechModal.h"

namespace bw {

namespace {

// The camera zooms out by pi to frame the delivery, and the registration speech runs at that speed.
constexpr float Pi = 3.1415927f;
// The next delivery comes after 2^-12 of its period: at once.
constexpr float DeliverNow = 0.00024414063f;
// Below this the persistent guests count holds no guest.
constexpr double NoGuest = 0.000244140625;
// The walk-on's wait for the registration runs this much faster.
constexpr double WaitRegisteredSpeed = 5;
// Golden-section shares of the desk: the member of staff and the guest walking on.
constexpr float StaffRatio = 0.381966f;
// The two shares add up to 1: 0.381966 + 0.618034.
constexpr float WalkOnRatio = 0.618034f;
// Above this squared speed the guest is walking.
constexpr float WalkingSpeedSquared = 1;

// The component can exist without an agent behind it; both cases give null.
engine::NavAgent* AgentOf(UnitView& unit) {
    engine::NavMeshAgent* body = unit.Agent();
    return body ? body->Agent() : nullptr;
}

// Moves the agent as well as the body, because the agent keeps a position of its own and would
// otherwise go on from the old place.
void PlaceAt(UnitView& unit, glm::vec3 point) {
    if (engine::NavAgent* agent = AgentOf(unit)) agent->Warp(point);
    unit.Object().GetTransform().SetPosition(point);
}

// The end of the unit's current path; none without a path.
std::optional<glm::vec3> PathEnd(UnitView& unit) {
    engine::NavAgent* agent = AgentOf(unit);
    if (!agent || !agent->HasPath()) return std::nullopt;
    // Kept in a local so that the corners read below belong to a living path.
    const engine::NavPath path = agent->Path();
    if (path.Corners().empty()) return std::nullopt;
    return path.Corners().back();
}

// A screen of the phase closed when the phase ends, however it ends.
template <class T>
class ScreenHold {
public:
    explicit ScreenHold(T& screen) : screen(&screen) {}
    ~ScreenHold() { Dispose(); }
    ScreenHold(const ScreenHold&) = delete;
    ScreenHold& operator=(const ScreenHold&) = delete;
    void Dispose() {
        if (T* shown = screen.Get()) shown->Dispose();
        screen.Reset();
    }

private:
    engine::Handle<T> screen;
};

// Waits until the unit's current action is active; fails when the unit goes first.
engine::Task<> WaitActionActiveAsync(UnitView& unit, engine::CancellationToken token) {
    // The coroutine outlives the moment of the call, so the reference can't be trusted after a
    // wait; the handle shows when the unit has gone.
    engine::Handle<UnitView> body(&unit);
    co_await engine::WaitUntil(
        [&body] {
            // Ends the wait for a lost unit, and the check below turns that into a failure. The
            // action is read anew at each poll, as the unit may have changed to another.
            if (!body) return true;
            IAction* action = body->ActionValue();
            return action && action->IsActive().Value();
        },
        token);
    if (!body) throw ScenarioNotFound("UnitView");
}

}  // namespace

void Registration::Fields(engine::FieldVisitor& v) {
    Scenario::Fields(v);
    v("guestsGroup", guestsGroup);
    v("registrationModule", registrationModule);
    v("registrationCameraFocusModule", registrationCameraFocusModule);
}

void Registration::Inject(engine::Container& container, engine::World& gameWorld, engine::LifetimeRef scope) {
    Scenario::Inject(container, gameWorld, std::move(scope));
    camera = container.TryResolve<CameraController>();
    unitsDeliveryView = container.TryResolve<UnitsDeliveryView>();
    locationView = container.TryResolve<LocationView>();
    unitsView = container.TryResolve<UnitsView>();
    unitsController = container.TryResolve<UnitsController>();
    offersUIController = container.TryResolve<OffersUIController>();
    locationEvents = container.TryResolve<LocationEventsController>();
}

// Switches off only the screens' objects; the screens themselves stay in the stack.
void Registration::Prepare() {
    for (CanvasModal* screen : Modals->TypedStack()) screen->SceneObject().SetActive(false);
}

engine::Task<> Registration::WaitForStartAsync(engine::CancellationToken) {
    co_return;
}

// Tries the focus module first and falls back to the registration module when the first is unset
// or has no view. Null means that neither has one, and ExecuteAsync then fails.
ModuleView* Registration::FocusView() const {
    LocationView* location = locationView.Get();
    if (!location) return nullptr;
    for (const ModuleId* id : {registrationCameraFocusModule, registrationModule}) {
        const std::vector<ModuleView*>* views = nullptr;
        if (id && location->TryGet(id, views) && !views->empty() && views->front()) return views->front();
    }
    return nullptr;
}

// A unit without a group counts as staff, and so does everyone when guestsGroup is not set. The
// unit must also be in a Usage whose module's view carries the registration id; a break anywhere
// in that chain gives false.
bool Registration::IsRegistering(UnitView& unit, bool guest) const {
    const UnitsGroup* group = unit.GetGroup();
    const bool isGuest = group && guestsGroup && *group <= *guestsGroup;
    if (isGuest != guest) return false;
    auto* usage = dynamic_cast<Usage*>(unit.ActionValue());
    UsableModule* module = usage ? usage->Interactable() : nullptr;
    auto* view = module ? dynamic_cast<ModuleView*>(module->View()) : nullptr;
    return view && view->Id() == registrationModule;
}

bool Registration::RegisteringGuestCheck(UnitView& unit) const {
    return IsRegistering(unit, true);
}

bool Registration::RegisteringStaffCheck(UnitView& unit) const {
    return IsRegistering(unit, false);
}

// Null means that nobody is registering at the moment, so ArrivalAsync and StaffAsync call this
// again until someone is.
UnitView* Registration::FindRegistering(bool guest) const {
    UnitsView* units = unitsView.Get();
    if (!units) return nullptr;
    for (UnitView* unit : units->UnitViews())
        if (unit && IsRegistering(*unit, guest)) return unit;
    return nullptr;
}

// Replaces walking by a jump to the end of the path; a guest without a path stays where it is. The
// guest goes first because with isGuest the staff is put at the guest's new position, otherwise at
// the end of its own path.
void Registration::ForcedMove(bool isGuest) {
    UnitView* guest = guestView.Get();
    if (guest) {
        if (const auto end = PathEnd(*guest)) PlaceAt(*guest, *end);
    }
    UnitView* staff = staffView.Get();
    if (guest && staff) {
        if (isGuest) {
            PlaceAt(*staff, guest->Object().GetTransform().Position());
        } else if (const auto end = PathEnd(*staff)) {
            PlaceAt(*staff, *end);
        }
    }
    // Emptied so that a second skip doesn't move the units again.
    onSkipedAction = nullptr;
}

// The flag is kept for WalkOnAsync, which applies it later. During the arrival onSkipedAction is
// not set yet, so a skip there moves nobody.
void Registration::Skip() {
    skipped = true;
    // The action empties itself: it runs from a copy.
    if (const std::function<void(bool)> action = onSkipedAction) action(false);
    Scenario::Skip();
}

// Any change of the count stops the game, whatever the new value is.
void Registration::PauseOnRegistered(double) {
    time->SetTimeScale(0);
}

// Throws when the controller or the count is missing, so callers get a reference they need not
// check.
IParam& Registration::GuestsCount() const {
    IParam* count = nullptr;
    if (!unitsController || !unitsController->TryGetCountPersistent(guestsGroup, count) || !count)
        throw ScenarioMissingField("unitsController", "guestsCount");
    return *count;
}

// Leaves the screen open: the caller has to put it in a ScreenHold, or it would outlast its phase.
CutsceneModal& Registration::ShowCutscene() {
    auto* cutscene = Modals->Show<CutsceneModal>();
    if (!cutscene) throw ScenarioNotFound("CutsceneModal");
    cutscene->WithSkip([this] { Skip(); });
    return *cutscene;
}

engine::Task<> Registration::ExecuteAsync(engine::CancellationToken token) {
    // Repeated because screens may have joined the stack since the first call and would be left
    // visible over the scene.
    Prepare();
    co_await engine::Frames(2, token);
    // Offers and location events stay off beyond this lesson, until the clean-up in Quest.cpp
    // subscribes them again.
    if (offersUIController) offersUIController->Subscribe(false);
    if (locationEvents) locationEvents->UnSubscribe();

    ModuleView* desk = FocusView();
    if (!desk) throw ScenarioNotFound("There is no registration module view");
    engine::Handle<ModuleView> focus(desk);

    // The speeches share one run of texts: 0 to 2 here, 3 and 4 after the arrival, 5 to 9 in
    // RegisteredSpeechAsync.
    co_await SpeechAsync(0, 0, 2, token);
    if (!focus) throw ScenarioNotFound("ModuleView");
    co_await ArrivalAsync(*focus, token);
    co_await SpeechAsync(0, 3, 4, token);
    if (!focus) throw ScenarioNotFound("ModuleView");
    // Set only now that the guest is known. A skip before StaffAsync has found the staff moves the
    // guest alone.
    onSkipedAction = [this](bool isGuest) { ForcedMove(isGuest); };
    co_await StaffAsync(*focus, token);
    co_await RegisteredSpeechAsync(token);
    if (!focus) throw ScenarioNotFound("ModuleView");
    // Forgets skips of the earlier phases, so that WalkOnAsync forces the guest on only for a skip
    // made from here on.
    skipped = false;
    co_await WalkOnAsync(*focus, token);
}

// Orders a delivery, follows the first unit out of it and then the first guest found registering,
// which need not be the same unit. It ends when that guest's action is active.
engine::Task<> Registration::ArrivalAsync(ModuleView& focusView, engine::CancellationToken token) {
    engine::Handle<ModuleView> focus(&focusView);
    isScenarioStepComplete = false;
    ScreenHold<CutsceneModal> cutscene(ShowCutscene());
    UnitsDeliveryView* delivery = unitsDeliveryView.Get();
    if (!delivery) throw ScenarioNotFound("UnitsDeliveryView");
    engine::Handle<UnitsDeliveryView> vehicle(delivery);
    if (CameraController* follow = camera.Get()) {
        follow->SetFollow(true);
        follow->SetTarget(delivery->Object(), std::nullopt, Pi);
    }

    engine::Handle<UnitView> spawned;
    // Kept apart from the handle because the unit may be gone again before the wait looks; the
    // spawn still counts then.
    bool spawnedOne = false;
    engine::Subscription spawn = delivery->OnSpawned.Subscribe(Listener<UnitView&>([&](UnitView& unit) {
        if (spawnedOne) return;
        spawnedOne = true;
        spawned = &unit;
    }));
    // Comes after the subscription so that a spawn that follows at once is not missed. With a
    // period of 60 seconds the share makes about 0.015 seconds.
    delivery->Schedule(DeliverNow, true);
    co_await engine::WaitUntil([&] { return spawnedOne || !vehicle; }, token);
    // The listener writes to locals of this phase and is no longer needed after the first spawn.
    spawn.Reset();
    if (!vehicle) throw ScenarioNotFound("UnitsDeliveryView");
    if (CameraController* follow = camera.Get(); follow && spawned)
        follow->SetTarget(spawned->Object(), std::nullopt, 1.0f);

    co_await engine::WaitUntil(
        [this] {
            guestView = FindRegistering(true);
            return static_cast<bool>(guestView);
        },
        token);
    if (CameraController* follow = camera.Get(); follow && vehicle)
        follow->SetTarget(guestView->Object(), vehicle->Object(), std::nullopt, 1.0f);
    co_await WaitActionActiveAsync(*guestView, token);
    if (CameraController* follow = camera.Get(); follow && focus)
        follow->SetTarget(focus->Object(), std::nullopt, 1.0f);

    // Reached only when the phase runs to its end; a failure or cancellation leaves the flag
    // false.
    isScenarioStepComplete = true;
}

// Mirrors the second half of ArrivalAsync for a unit outside guestsGroup: it waits for one to take
// up the registration module, then for its action to be active.
engine::Task<> Registration::StaffAsync(ModuleView& focusView, engine::CancellationToken token) {
    engine::Handle<ModuleView> focus(&focusView);
    isScenarioStepComplete = false;
    ScreenHold<CutsceneModal> cutscene(ShowCutscene());
    co_await engine::WaitUntil(
        [this] {
            staffView = FindRegistering(false);
            return static_cast<bool>(staffView);
        },
        token);
    if (CameraController* follow = camera.Get(); follow && focus)
        follow->SetTarget(staffView->Object(), focus->Object(), std::nullopt, StaffRatio);
    co_await WaitActionActiveAsync(*staffView, token);
    isScenarioStepComplete = true;
}

// The order of the locals matters: they are destroyed in reverse, so the listener goes before the
// speed change ends and a late change of the count can't stop the game afterwards.
engine::Task<> Registration::RegisteredSpeechAsync(engine::CancellationToken token) {
    GameSpeed speed(*time, Pi, true);
    auto* speech = Modals->Show<TutorialSpeechModal>();
    if (!speech) throw ScenarioNotFound("TutorialSpeechModal");
    ScreenHold<TutorialSpeechModal> hold(*speech);
    IParam& count = GuestsCount();
    speech->SetTitle(TitleKey);
    // Once the guest is registered the game stands while the rest is read.
    engine::Subscription pause = count.OnChanged().Subscribe(
        Listener<const double&>([this](const double& value) { PauseOnRegistered(value); }));
    for (int i = 5; i <= 9; ++i) {
        speech->SetMessage(GetLocalizationId(i));
        co_await WaitNextAsync(*speech, token);
    }
}

engine::Task<> Registration::WalkOnAsync(ModuleView& focusView, engine::CancellationToken token) {
    engine::Handle<ModuleView> focus(&focusView);
    isScenarioStepComplete = false;
    ScreenHold<CutsceneModal> cutscene(ShowCutscene());
    {
        GameSpeed speed(*time, WaitRegisteredSpeed, true);
        IParam& count = GuestsCount();
        // The guest may have been counted during the speeches, and that change would not be
        // signalled again. A count of 1 therefore skips the wait, while 0 waits for the next
        // change.
        if (count.Value() < NoGuest) {
            bool changed = false;
            engine::Subscription change = count.OnChanged().Subscribe(
                Listener<const double&>([&changed](const double&) { changed = true; }));
            co_await engine::WaitUntil([&changed] { return changed; }, token);
        }
    }
    co_await engine::WaitUntil(
        [this] {
            UnitView* guest = guestView.Get();
            engine::NavAgent* agent = guest ? AgentOf(*guest) : nullptr;
            // A guest that has gone ends the wait and fails the lesson below, while one without an
            // agent keeps it waiting.
            if (!guest) return true;
            if (!agent) return false;
            const glm::vec3 velocity = agent->Velocity();
            // Comparing squares saves the root: a velocity of (0.6, 0, 0.9) gives 0.36 + 0.81 =
            // 1.17 and counts as walking, (0.6, 0, 0.6) gives 0.72 and doesn't.
            return glm::dot(velocity, velocity) > WalkingSpeedSquared;
        },
        token);
    if (!guestView) throw ScenarioNotFound("UnitView");
    // A skip made during the waits above is applied once the guest walks, since ForcedMove needs a
    // path whose end it can jump to.
    if (skipped) ForcedMove(true);
    if (CameraController* follow = camera.Get(); follow && focus)
        follow->SetTarget(guestView->Object(), focus->Object(), std::nullopt, WalkOnRatio);
    // A registered guest walks on to what it uses next: its arrival is the start of that use, or the end
    // of a plain walk.
    bool arrived = false;
    engine::Subscription going = guestView->OnGoFinish.Subscribe(
        Listener<engine::SceneObject*>([&arrived](engine::SceneObject*) { arrived = true; }));
    engine::Subscription use = guestView->OnUsageStart.Subscribe(
        Listener<UsableModule*>([&arrived](UsableModule*) { arrived = true; }));
    co_await engine::WaitUntil([this, &arrived] { return arrived || !guestView; }, token);
    // Tests the flag and not the handle: a guest that arrived and then went has still completed
    // the phase.
    if (!arrived) throw ScenarioNotFound("UnitView");
    isScenarioStepComplete = true;
}

// Resets only the camera.
void Registration::CleanUp() {
    if (CameraController* follow = camera.Get()) follow->SetFree(false);
}

}  // namespace bw
