/*
 * Runs the lesson about patients who die of unmet needs, as one long coroutine of numbered steps
 * between a held-back start and a clean-up. Prepare disables the hearse, WaitForStartAsync enables
 * it and waits for its arrival, and ExecuteAsync then goes through speeches, camera rides and
 * taps, handing the needs and the carriers to coroutines of their own. Each step keeps its screen,
 * pointer and game speed in block-scoped objects, so leaving the block by an exception releases
 * them too. Because screens, units and the hearse can vanish during a wait, what is used after one
 * is mostly held by a handle and tested again. CleanUp turns the hearse, the stacked screens, the
 * offers and the location events back on.
 */
#include "ui/tutorial/Inspection.h"

#include <memory>
#include <optional>
#include <vector>

#include "data/modules/ModuleIds.h"
#include "data/supplies/NecessitiesInfo.h"
#include "data/supplies/NecessityInfo.h"
#include "data/units/UnitIds.h"
#include "data/units/UnitsGroup.h"
#include "engine/core/Random.h"
#include "engine/di/Container.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/World.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/tasks/Await.h"
#include "engine/text/CompositeFormat.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiElement.h"
#include "logic/location_events/LocationEventsController.h"
#include "logic/locations/LocationController.h"
#include "logic/supplies/NecessitiesController.h"
#include "logic/units/UnitController.h"
#include "logic/units/UnitsController.h"
#include "scene/CameraController.h"
#include "scene/LocationView.h"
#include "scene/ModuleView.h"
#include "scene/units/FatalUnitsRemovalView.h"
#include "scene/units/UnitView.h"
#include "scene/units/UnitsView.h"
#include "ui/clinic/units/UnitSummaryModal.h"
#include "ui/controls/ControlWidgets.h"
#include "ui/messages/GameMessengerUI.h"
#include "ui/modals/CanvasModal.h"
#include "ui/modals/ModalArgument.h"
#include "ui/modals/ModalsController.h"
#include "ui/modals/ModalsControllerExtensions.h"
#include "ui/shop/OffersUIController.h"
#include "ui/tutorial/AreaModal.h"
#include "ui/tutorial/CutsceneModal.h"
#include "ui/tutorial/Finger.h"
#include "ui/tutorial/GameSpeed.h"
#include "ui/tutorial/TutorialSpeechModal.h"
#include "ui/widgets/Tab.h"
#include "ui/widgets/UiSlider.h"
#include "ui/widgets/WidgetParts.h"

namespace bw {

namespace {

// A screen of the lesson hidden when its step ends, however it ends.
template <class T>
class Shown {
public:
    // The screen is held by a handle, so one that has closed by itself in the meantime is not
    // disposed again.
    explicit Shown(T& screen) : screen(&screen) {}
    ~Shown() { Dispose(); }
    // Not copyable, because two copies would each dispose the same screen.
    Shown(const Shown&) = delete;
    Shown& operator=(const Shown&) = delete;
    // Can be called early, as step 6 does: the handle is emptied, so the destructor then finds
    // nothing to do.
    void Dispose() {
        if (T* open = screen.Get()) open->Dispose();
        screen.Reset();
    }

private:
    engine::Handle<T> screen;
};

// Turns a screen that cannot be shown into a ScenarioNotFound carrying the given name, so callers
// get a reference without testing for null. The reference does not tell when the screen goes; a
// caller that must know that after a wait keeps a handle beside it.
template <class T>
T& ShowOrFail(ModalsController<CanvasModal>& modals, const char* name) {
    T* screen = modals.Show<T>();
    if (!screen) throw ScenarioNotFound(name);
    return *screen;
}

}  // namespace

void Inspection::Fields(engine::FieldVisitor& v) {
    Scenario::Fields(v);
    v("forcedSpawnedUnit", forcedSpawnedUnit);
    v("forceSpawnUnitModule", forceSpawnUnitModule);
    v("guests", guests);
    v("worldFingerTemplate", worldFingerTemplate);
    v("canvasFingerTemplate", canvasFingerTemplate);
    v("necessitiesNamesTemplate", necessitiesNamesTemplate);
    v("necessitiesRangesTemplate", necessitiesRangesTemplate);
    v("characterTemplate", characterTemplate);
}

// The necessities and units controllers are kept as plain pointers, which do not notice the end of
// their objects; the others are handles or scoped services, asked again with Get() at each use.
void Inspection::Inject(engine::Container& container, engine::World& gameWorld, engine::LifetimeRef scope) {
    Scenario::Inject(container, gameWorld, std::move(scope));
    necessities = container.TryResolve<NecessitiesController>();
    locationEvents = ScopedService<LocationEventsController>::Resolve(container);
    offersUIController = ScopedService<OffersUIController>::Resolve(container);
    units = container.TryResolve<UnitsController>();
    unitsView = container.TryResolve<UnitsView>();
    locationView = container.TryResolve<LocationView>();
    camera = container.TryResolve<CameraController>();
    removalView = container.TryResolve<FatalUnitsRemovalView>();
}

// The count is negated to read as a loss: 3 puts -3 in place of {0}, and 0 stays 0.
std::string Inspection::LossText(int fatalsCount) {
    return engine::CompositeFormat::FormatInvariant(LossFormat, -fatalsCount);
}

void Inspection::Prepare() {
    // Until the lesson waits for its own start the hearse cannot come.
    if (FatalUnitsRemovalView* removal = removalView.Get()) removal->SetEnabled(false);
}

engine::Task<> Inspection::WaitForStartAsync(engine::CancellationToken token) {
    FatalUnitsRemovalView* removal = removalView.Get();
    if (!removal) throw ScenarioNotFound("FatalUnitsRemovalView");
    removal->SetEnabled(true);
    bool arrived = false;
    // Declared after the flag its callback writes to, so it is destroyed before that flag.
    engine::Subscription arriving = removal->OnArriveBegin.Subscribe([&arrived] { arrived = true; });
    engine::Handle<FatalUnitsRemovalView> watched(removal);
    // The second condition keeps the wait from lasting forever when the hearse's view is
    // destroyed; the flag then tells the two endings apart.
    co_await engine::WaitUntil([&arrived, &watched] { return arrived || !watched; }, token);
    if (!arrived) throw ScenarioNotFound("FatalUnitsRemovalView");
}

// Acts on the screens stacked at the moment of the call and keeps no list, so a screen shown after
// a call with false is not affected by it.
void Inspection::SetStackActive(bool active) {
    for (CanvasModal* screen : Modals->TypedStack()) screen->SceneObject().SetActive(active);
}

void Inspection::PlaceDead(UnitView& view) {
    const std::vector<ModuleView*>* rooms = nullptr;
    ModuleView* room = nullptr;
    LocationView* location = locationView.Get();
    // rooms is filled by TryGet and read only when that succeeded; in any other case room stays
    // null and the patient goes home.
    if (forceSpawnUnitModule && location && location->TryGet(forceSpawnUnitModule, rooms)) {
        for (ModuleView* candidate : *rooms) {
            if (candidate && candidate->IsOwned()) {
                room = candidate;
                break;
            }
        }
    }
    if (room) {
        view.Spawn(room);
        // It stays where it was laid.
        if (engine::NavMeshAgent* body = view.Agent(); body && body->Agent()) body->Agent()->SetStopped(true);
    } else {
        view.SpawnHome();
    }
    UnitController* unit = view.Unit();
    // The patient has its place by now; without a unit, the necessities or a location only the
    // needs are left as they were.
    if (!unit || !necessities || !location || !location->Location()) return;
    const LocationId* id = location->Location()->Id();
    // A parameter for which this location has no necessity is skipped. With a fatal threshold of
    // 10, the value set would be 9.999755859375, just under the limit.
    for (const auto& [param, value] : unit->AllParams()) {
        std::shared_ptr<NecessityInfo> necessity;
        if (value && necessities->Info().TryGet(id, param, necessity) && necessity)
            value->SetValue(static_cast<double>(necessity->ThresholdFatal()) - BelowFatal);
    }
}

engine::Task<> Inspection::ExecuteAsync(engine::CancellationToken token) {
    // Tested before anything is switched off, so a missing hearse ends the steps with the screens
    // still untouched.
    FatalUnitsRemovalView* removal = removalView.Get();
    if (!removal) throw ScenarioNotFound("FatalUnitsRemovalView");
    engine::Handle<FatalUnitsRemovalView> hearse(removal);

    // 1-2. The stacked screens, the automatic offers and the location events make way.
    SetStackActive(false);
    if (OffersUIController* offers = offersUIController.Get()) offers->Subscribe(false);
    if (LocationEventsController* events = locationEvents.Get()) events->UnSubscribe();

    // 3. The end of the hearse's arrival.
    bool isArrived = false;
    // Subscribed before the opening speech, so an arrival that ends at any time from here on is
    // remembered and step 6 need not wait for it.
    engine::Subscription arrivedEnd = removal->OnArriveEnd.Subscribe([&isArrived] { isArrived = true; });

    // 4. A clinic without a dead patient gets one.
    fatalsCount = necessities ? static_cast<int>(necessities->FatalUnits().size()) : 0;
    // Without the units controller or the units' view nobody is added, the count stays 0 and the
    // lesson goes on with that number.
    if (fatalsCount == 0 && units && unitsView) {
        // The subscription must exist before Add, and it lasts only to the end of this block, so
        // the new view has to be announced while Add runs. The handler drops the subscription at
        // the first view, so later ones are not laid out as dead.
        engine::Subscription placing = unitsView->OnUnitViewAdded.Subscribe([this, &placing](UnitView& view) {
            placing.Reset();
            PlaceDead(view);
        });
        units->Add(forcedSpawnedUnit, true);
        // Set by hand instead of asking FatalUnits() again, so the loss message does not depend on
        // when the new patient is counted there.
        fatalsCount = 1;
    }

    // 5. The opening speech, the game standing still.
    {
        // The speed object is declared before the screen's guard, so at the end of the block the
        // screen is disposed first and the speed object goes after it.
        GameSpeed still(*time, 0, true);
        auto& speech = ShowOrFail<TutorialSpeechModal>(*Modals, "TutorialSpeechModal");
        Shown<TutorialSpeechModal> shown(speech);
        speech.SetTitle(TitleKey);
        speech.SetMessage(GetLocalizationId(0));
        co_await WaitNextAsync(speech, token);
    }

    // 6. The hearse's arrival, which a double tap fast-forwards.
    {
        // Lowered before the cutscene gets its skip callback and raised once the wait is over;
        // CarriersAsync brackets its ride the same way.
        isScenarioStepComplete = false;
        auto& cutscene = ShowOrFail<CutsceneModal>(*Modals, "CutsceneModal");
        Shown<CutsceneModal> shown(cutscene);
        cutscene.WithSkip([this] { Skip(); });
        if (CameraController* follow = camera.Get(); follow && hearse) {
            follow->SetFollow(true);
            follow->SetTarget(hearse->Object(), std::nullopt, FollowScaleRatio);
        }
        // A hearse that vanishes here does not fail the lesson, unlike in WaitForStartAsync: the
        // steps simply go on.
        co_await engine::WaitUntil([&isArrived, &hearse] { return isArrived || !hearse; }, token);
        isScenarioStepComplete = true;
        // Disposed by hand so that the cutscene is gone before the camera is let go.
        shown.Dispose();
        if (CameraController* follow = camera.Get()) follow->SetFree(false);
    }

    // 7. The needs, named and ranged.
    co_await NecessitiesSpeechAsync(token);

    // 8. The carriers, the last one first.
    co_await CarriersAsync(token);

    // 9. The loss, in slow motion.
    {
        GameSpeed slow(*time, 0.1, true);
        auto& speech = ShowOrFail<TutorialSpeechModal>(*Modals, "TutorialSpeechModal");
        Shown<TutorialSpeechModal> shown(speech);
        speech.SetCharacterTemplate(characterTemplate);
        speech.SetTitle(LessonTitleKey());
        speech.SetMessage(GetLocalizationId(6), {LossText(fatalsCount)});
        ShowMessages();
        co_await WaitNextAsync(speech, token);
    }

    // 10. The closing speech.
    {
        GameSpeed slow(*time, 0.1, true);
        auto& speech = ShowOrFail<TutorialSpeechModal>(*Modals, "TutorialSpeechModal");
        Shown<TutorialSpeechModal> shown(speech);
        speech.SetTitle(TitleKey);
        speech.SetMessage(GetLocalizationId(7));
        co_await WaitNextAsync(speech, token);
    }

    // 11. The HUD is back; the other stacked screens wait for the clean-up.
    if (CanvasModal* hud = Hud()) hud->SceneObject().SetActive(true);

    // 12. A patient to tap, and the camera on it.
    UnitView* chosen = PatientToTap();
    if (!chosen) throw ScenarioNotFound("UnitView");
    // The player may take long to tap and the patient can leave meanwhile, so the steps below ask
    // this handle and not the raw pointer.
    engine::Handle<UnitView> patient(chosen);
    if (CameraController* follow = camera.Get()) {
        follow->SetFollow(true);
        follow->SetTarget(chosen->Object(), std::nullopt, FollowScaleRatio);
    }

    // 13. The tap on the patient, the pointer following it.
    {
        LocationView* location = locationView.Get();
        // Without a location view there is no pointer, yet the tap is still awaited.
        ScopedFinger pointer(location ? MakeFinger(worldFingerTemplate, location->Object()) : nullptr);
        auto& area = ShowOrFail<AreaModal>(*Modals, "AreaModal");
        Shown<AreaModal> shown(area);
        engine::Handle<AreaModal> open(&area);
        area.SetArea(glm::vec2(0.25f, 0.25f));
        // Polled frame by frame instead of with WaitUntil, because the pointer has to be moved to
        // the walking patient on every pass.
        while (open && open->TapCount() == 0) {
            if (!patient) throw ScenarioNotFound("UnitView");
            if (Finger* finger = pointer.Get())
                finger->Object().GetTransform().SetPosition(patient->Object().GetTransform().Position());
            co_await engine::NextFrame(token);
        }
        // The loop ends on a tap or on the loss of the tap screen; only the tap may lead on to the
        // summary.
        if (!open) throw ScenarioNotFound("AreaModal");
    }

    // 14.
    if (CameraController* follow = camera.Get()) follow->SetFree(false);

    // 15. The patient's summary.
    if (!patient) throw ScenarioNotFound("UnitView");
    // Both pointers are filled by TryShow: the screen's own component and its frame. The frame is
    // used only before the next wait, so it needs no handle.
    UnitSummaryModal* summaryBehaviour = nullptr;
    CanvasModal* summaryModal = nullptr;
    if (!ModalsControllerExtensions::TryShow<UnitSummaryModal, CanvasModal>(
            *Modals, summaryBehaviour, summaryModal, {ModalArgument::Of<UnitView>(*patient)}))
        throw ScenarioNotFound("UnitSummaryModal");
    engine::Handle<UnitSummaryModal> summary(summaryBehaviour);

    // 16. Locked, and no step to another unit.
    if (engine::SceneObject* switching = summaryBehaviour->SwitchUI()) switching->SetActive(false);
    LockScreen(*summaryModal, {});
    // The tabs are looked at only after these frames, and the screen may have gone by then, hence
    // the test that follows.
    co_await engine::Frames(3, token);
    if (!summary) throw ScenarioNotFound("UnitSummaryModal");

    // 17. A tab not chosen yet, until the player chooses it.
    Tab* tab = nullptr;
    // Takes the first tab whose toggle is off. If there is none, the pointing step is left out and
    // the lesson goes straight to the close button.
    for (Tab* candidate : summary->Object().GetComponentsInChildren<Tab>()) {
        if (candidate->Toggle() && !candidate->Toggle()->IsOn()) {
            tab = candidate;
            break;
        }
    }
    if (tab) {
        ScopedFinger pointer(MakeFinger(canvasFingerTemplate, tab->Object()));
        if (Finger* finger = pointer.Get()) finger->Rotate({0, 0, 0});
        bool changed = false;
        // The new value can be ignored: the toggle was off, so its first change is the player's
        // choice of this tab.
        engine::Subscription switched =
            tab->Toggle()->OnValueChanged.Connect([&changed](bool) { changed = true; });
        engine::Handle<Tab> watched(tab);
        co_await engine::WaitUntil([&changed, &watched] { return changed || !watched; }, token);
    }

    // 18. Free to close, and the close button shown.
    UnlockScreen();
    if (summary) {
        // A summary without a close button gets no pointer, but the lesson still waits for the
        // screen to go.
        UiButtonPlus* close = summary->CloseButton();
        ScopedFinger pointer(close ? MakeFinger(canvasFingerTemplate, close->Object()) : nullptr);
        if (Finger* finger = pointer.Get()) finger->Rotate({0, 180, -30});
        co_await engine::WaitUntil([&summary] { return !summary; }, token);
    }
}

// One speech screen carries all five messages while the game stands still; only its title, text
// and inserted templates change between the waits.
engine::Task<> Inspection::NecessitiesSpeechAsync(engine::CancellationToken token) {
    GameSpeed still(*time, 0, true);
    auto& speech = ShowOrFail<TutorialSpeechModal>(*Modals, "TutorialSpeechModal");
    Shown<TutorialSpeechModal> shown(speech);
    engine::Handle<TutorialSpeechModal> open(&speech);
    speech.SetCharacterTemplate(characterTemplate);
    speech.SetTitle(LessonTitleKey());
    speech.SetMessage(GetLocalizationId(1));
    co_await WaitNextAsync(speech, token);

    speech.SetTitle(NecessitiesTitleKey);
    speech.SetMessage(GetLocalizationId(2));
    speech.SetPreMessage(necessitiesNamesTemplate.Get());
    speech.SetPostMessage(nullptr);
    co_await WaitNextAsync(speech, token);

    speech.SetMessage(GetLocalizationId(3));
    speech.SetPreMessage(necessitiesRangesTemplate.Get());
    speech.SetPostMessage(nullptr);
    // Gathered after the ranges template has been set, so that the sliders it brings can be found
    // among the screen's children.
    std::vector<engine::Slider*> sliders;
    for (UiSlider* slider : speech.Object().GetComponentsInChildren<UiSlider>())
        if (engine::Slider* part = slider->Get()) sliders.push_back(part);
    auto* tweens = world->Services().Find<engine::TweenManager>();
    // The sliders' moves are the speech screen's, stopped together before the next ones.
    const auto animate = [&sliders, tweens, &speech](float to, engine::Ease ease) {
        // Without a tween manager the sliders stay put and the messages still play.
        if (!tweens) return;
        tweens->Kill(&speech, false);
        for (engine::Slider* slider : sliders) {
            const double seconds = engine::Random::Range(SliderSecondsMin, SliderSecondsMax);
            // Unscaled time is essential, as the game's speed is 0 throughout this method and a
            // scaled move would never advance. The link ends a move with its slider's node, and
            // the target is the mark by which Kill finds all the moves together.
            tweens
                ->To<float>([slider] { return slider->Value(); },
                            [slider](const float& value) { slider->SetValue(value); }, to, seconds)
                ->SetEase(ease)
                .SetUnscaled()
                .SetLink(slider->Node().Life())
                .SetTarget(&speech);
        }
    };
    // Each move starts before the wait for its message: the sliders go to 1 for message 3, to
    // 0.325 for message 4 and to 0.125 for message 5.
    animate(1.0f, engine::Ease::OutBounce);
    co_await WaitNextAsync(speech, token);
    animate(0.325f, engine::Ease::OutElastic);
    speech.SetMessage(GetLocalizationId(4));
    co_await WaitNextAsync(speech, token);
    animate(0.125f, engine::Ease::OutElastic);
    speech.SetMessage(GetLocalizationId(5));
    co_await WaitNextAsync(speech, token);
    // Moves still running are stopped while the screen that marks them exists; the guard disposes
    // it only afterwards.
    if (tweens && open) tweens->Kill(&speech, false);
}

// Follows the carriers from the back of the list, searching it anew after each one goes. With A, B
// and C the camera stays on C until it is gone, then B, then A; if B went during C's turn, A is
// next. No carriers, or no hearse, ends the ride at once.
engine::Task<> Inspection::CarriersAsync(engine::CancellationToken token) {
    isScenarioStepComplete = false;
    auto& cutscene = ShowOrFail<CutsceneModal>(*Modals, "CutsceneModal");
    Shown<CutsceneModal> shown(cutscene);
    cutscene.WithSkip([this] { Skip(); });
    engine::Handle<FatalUnitsRemovalView> hearse(removalView.Get());
    const auto last = [&hearse]() -> engine::NavMeshAgent* {
        if (!hearse) return nullptr;
        const auto& removers = hearse->Removers();
        // A carrier destroyed this frame is gone already: waiting on it would end at once, again and again.
        for (auto at = removers.rbegin(); at != removers.rend(); ++at)
            if (engine::NavMeshAgent* carrier = at->Get(); carrier && !carrier->IsDestroying())
                return carrier;
        return nullptr;
    };
    while (engine::NavMeshAgent* carrier = last()) {
        if (CameraController* follow = camera.Get()) {
            follow->SetFollow(true);
            follow->SetTarget(carrier->Object(), std::nullopt, FollowScaleRatio);
        }
        engine::Handle<engine::NavMeshAgent> followed(carrier);
        // Uses the same test for a carrier on its way out as the search above, so a finished wait
        // cannot find the same carrier again.
        co_await engine::WaitUntil([&followed] { return !followed || followed->IsDestroying(); }, token);
    }
    isScenarioStepComplete = true;
}

// Makes one message feed fully visible: the first, in an active stacked screen, that has a canvas
// group. Feeds without one are passed over, and if none fits nothing happens.
void Inspection::ShowMessages() {
    for (CanvasModal* screen : Modals->TypedStack()) {
        engine::SceneObject& object = screen->SceneObject();
        if (!object.ActiveInHierarchy()) continue;
        for (GameMessengerUI* feed : object.GetComponentsInChildren<GameMessengerUI>()) {
            engine::UiElement* element = engine::UiElement::Of(feed->Object());
            auto* group =
                element && element->HasNode() ? element->Node().GetComponent<engine::CanvasGroup>() : nullptr;
            if (!group) continue;
            // Killed before alpha is set, or a running fade would overwrite the value at its next
            // update.
            if (auto* tweens = world->Services().Find<engine::TweenManager>()) tweens->Kill(group, false);
            group->alpha = 1;
            return;
        }
    }
}

// Prefers a unit already in the clinic whose group lies within guests. Otherwise it adds
// forcedSpawnedUnit at home and, unlike PlaceDead, leaves its needs alone. Null means that there
// is no units' view or controller, or that no view came of the Add; the caller turns it into an
// exception.
UnitView* Inspection::PatientToTap() {
    UnitsView* bodies = unitsView.Get();
    if (!bodies) return nullptr;
    for (UnitView* view : bodies->UnitViews()) {
        UnitController* unit = view ? view->Unit() : nullptr;
        if (unit && IsWithin(unit->Group(), guests)) return view;
    }
    if (!units) return nullptr;
    UnitView* added = nullptr;
    // added is read right after Add, so this too counts on the view being announced during that
    // call.
    engine::Subscription adding = bodies->OnUnitViewAdded.Subscribe([&added, &adding](UnitView& view) {
        added = &view;
        adding.Reset();
    });
    units->Add(forcedSpawnedUnit, true);
    if (added) added->SpawnHome();
    return added;
}

void Inspection::CleanUp() {
    // Enabled here as well as in WaitForStartAsync, so a pass that ends before its wait does not
    // leave the hearse disabled by Prepare.
    if (FatalUnitsRemovalView* removal = removalView.Get()) removal->SetEnabled(true);
    // The screens are touched only while the scope lives; the other lines go through handles and
    // scoped services that are tested first. The HUD, already switched on in step 11, is simply
    // set active again.
    if (Modals && IsScopeAlive()) SetStackActive(true);
    if (OffersUIController* offers = offersUIController.Get()) offers->Subscribe(true);
    if (LocationEventsController* events = locationEvents.Get()) events->Subscribe();
}

}  // namespace bw
