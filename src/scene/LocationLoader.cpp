/*
 * Switches the scene on screen whenever the current location changes, and keeps one scope object
 * per owned location. Inject leads to Init, which adopts a location scene that is already loaded,
 * and then to SubscribeAsync, which waits for the remote balance before it creates scopes and
 * starts the first load. LoadLocationAsync does one load at a time: it waits for the gate, unloads
 * the old scene, loads the new one under its location's scope and activates the location. The
 * reported progress blends the real steps with a timed one, and all waits end when the loader's
 * life is cancelled.
 */
#include "scene/LocationLoader.h"

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>

#include "data/locations/LocationIds.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/SceneLoader.h"
#include "engine/assets/Template.h"
#include "engine/di/Container.h"
#include "engine/di/LifetimeScope.h"
#include "engine/log/Log.h"
#include "engine/objects/World.h"
#include "engine/tasks/Await.h"
#include "framework/managers/LowMemoryManager.h"
#include "logic/locations/LocationScenes.h"
#include "logic/locations/LocationsController.h"
#include "logic/remote_balance/RemoteBalanceUpdateController.h"
#include "logic/startup/LocationScope.h"
#include "sdk/KorvenitLocator.h"

namespace bw {

void LocationLoader::Progress::Report(float value) {
    // Maps a step's own 0 to 1 onto its share of the whole load: with a range of 0.2 to 1, a
    // report of 0.5 gives 0.6.
    owner.pureProgress = range.LerpUnclamped(value);
    owner.RecomputeProgress();
}

void LocationLoader::Fields(engine::FieldVisitor& v) {
    v("fakeLoadingDuration", fakeLoadingDuration);
    v("locationScopeTemplate", locationScopeTemplate);
}

void LocationLoader::Awake() {
    // NaN stands for "no timed progress": RecomputeProgress then shows the real progress alone.
    fakeProgress = std::numeric_limits<float>::quiet_NaN();
    loadingProgress.SetValue(0);
    locationScopesPlace = &GetWorld().CreateObject(ScopesObjectName, &Object());
    // A location that is left when the game ends is not shown any more.
    quit = GetWorld().Loop().Application().OnQuit.Connect([this] { DeactivateCurrentLocation(); });
}

void LocationLoader::Start() {
    // No asset is let go on low memory: the configuration assets are held for the run (ids and records
    // are read through plain pointers everywhere); the other cleanup steps still run.
    LowMemoryManager::Init(GetWorld().Loop(),
                           [](float seconds, std::function<void()> action) {
                               KorvenitLocator::getPlugin().ExecuteWithDelay(seconds, std::move(action));
                           },
                           {});
}

void LocationLoader::OnDestroy() {
    // Wakes the coroutines that wait on the token, so they end instead of going on with a
    // destroyed loader.
    life.Cancel();
    owned.Reset();
    current.Reset();
    quit.Reset();
}

void LocationLoader::Inject(engine::Container& container) {
    // Init sets the locations, so a second injection changes nothing and does not subscribe again.
    if (locations) return;
    // The location scopes hang under the scope that injects the loader.
    for (engine::LifetimeScope* scope : GetWorld().FindComponents<engine::LifetimeScope>()) {
        if (scope->GetContainer() == &container) parentScope = scope;
    }
    // Has to come before Init, which starts SubscribeAsync, and that reads this pointer.
    remoteBalanceUpdateController = container.TryResolve<RemoteBalanceUpdateController>();
    Init(container.Resolve<LocationsController>());
}

void LocationLoader::Init(LocationsController& controller) {
    locations = &controller;
    for (engine::Scene* scene : GetWorld().LoadedScenes()) {
        const LocationId* id = nullptr;
        // Location scenes are recognised by name: the first loaded scene whose name is a location
        // id becomes the current one, and other scenes are passed over.
        if (!LocationIds::TryGet(scene->Name(), id)) continue;
        currentLocationScene = scene->Name();
        locations->TrySetLocation(id);
        break;
    }
    SubscribeAsync(life.Token()).Forget();
}

engine::Task<> LocationLoader::SubscribeAsync(engine::CancellationToken token) {
    RemoteBalanceUpdateController* update = remoteBalanceUpdateController;
    if (update && !update->IsFetchComplete().Value()) {
        bool changed = false;
        // Declared after the flag it writes to, so it is dropped before the flag goes.
        engine::Subscription onChange =
            update->IsFetchComplete().OnChanged().Subscribe([&changed](const bool&) { changed = true; });
        co_await engine::WaitUntil([&changed] { return changed; }, token);
    }
    locations->UpdateCurrentLocation();
    owned = locations->OnLocationOwned().Subscribe(
        [this](LocationController& location) { SetLocationOwned(location); });
    // Scopes for the locations already owned are made before the first load below, which looks for
    // its scope.
    for (LocationController* location : locations->OwnedLocations()) SetLocationOwned(*location);
    current = locations->CurrentLocation().OnChanged().Subscribe([this](LocationController* const& location) {
        if (location) LoadLocation(*location);
    });
    // The subscription hears changes, so the location that is current already has to be loaded by
    // hand.
    if (LocationController* location = locations->CurrentLocation().Value()) LoadLocation(*location);
}

void LocationLoader::SetLocationOwned(LocationController& location) {
    // The same location can arrive from the event, from the list of owned ones and from a load
    // that found no scope; the first scope is kept.
    if (locationScopes.contains(location.Id())) return;
    auto* assets = GetWorld().Services().Find<engine::AssetDatabase>();
    std::shared_ptr<const engine::Template> source =
        assets ? assets->LoadTemplate(locationScopeTemplate) : nullptr;
    engine::SceneObject* copy = nullptr;
    if (source) {
        engine::LifetimeScope* parent = parentScope.Get();
        if (parent) {
            // The guard has to live through Instantiate, so that the scope created inside it takes
            // this parent.
            auto guard = engine::LifetimeScope::EnqueueParent(*parent);
            copy = source->Instantiate(GetWorld(), locationScopesPlace.Get());
        } else {
            copy = source->Instantiate(GetWorld(), locationScopesPlace.Get());
        }
    }
    auto* scope = copy ? copy->GetComponent<LocationScope>() : nullptr;
    if (!scope) {
        engine::Log::Error("The location scope template '" + locationScopeTemplate +
                               "' gives no location scope: " + location.Id()->Name() + " cannot run",
                           Object().Name());
        if (copy) GetWorld().Destroy(*copy);
        return;
    }
    // The scope gets its location before ScopeOf can hand it out.
    scope->Init(location);
    locationScopes.emplace(location.Id(), scope);
}

LocationScope* LocationLoader::ScopeOf(const LocationId* location) const {
    // Null both for a location without an entry and for a scope whose object has gone.
    const auto found = locationScopes.find(location);
    return found == locationScopes.end() ? nullptr : found->second.Get();
}

engine::Scene* LocationLoader::CurrentScene() const {
    return currentLocationScene.empty() ? nullptr : GetWorld().FindScene(currentLocationScene);
}

void LocationLoader::LoadLocation(LocationController& location) {
    if (returningTo && returningTo == location.Id()) {
        // Back to the location still on screen after a failed load: its scene stays as it is.
        returningTo = nullptr;
        return;
    }
    LoadLocationAsync(&location, life.Token()).Forget();
}

void LocationLoader::DeactivateCurrentLocation() {
    const LocationId* id = nullptr;
    // Goes by the scene on screen and not by the current location, which during a switch is
    // already the new one.
    if (currentLocationScene.empty() || !LocationIds::TryGet(currentLocationScene, id)) return;
    if (LocationScope* scope = ScopeOf(id)) {
        if (LocationController* location = scope->Location()) location->SetActive(false);
    }
}

bool LocationLoader::CanRead(const LocationId& location) const {
    auto* assets = GetWorld().Services().Find<engine::AssetDatabase>();
    const std::string path = LocationScenes::PathOf(location);
    // Loading the template puts nothing in the world, so the shown scene is untouched by this
    // test.
    if (assets && assets->LoadTemplate(path)) return true;
    engine::Log::Error("The scene of " + location.Name() + " cannot be read from '" + path +
                           ".json': the shown location stays",
                       Object().Name());
    return false;
}

void LocationLoader::GoBackToShown(const LocationId& failed) {
    const LocationId* shown = nullptr;
    if (currentLocationScene.empty() || !LocationIds::TryGet(currentLocationScene, shown) || shown == &failed)
        return;
    // Set before TrySetLocation, because the change it raises reaches LoadLocation, which compares
    // against this mark. For example, with A shown and B unreadable, setting A again raises a
    // change, and the mark makes LoadLocation skip it instead of reloading A.
    returningTo = shown;
    if (!locations->TrySetLocation(shown)) returningTo = nullptr;
    // The current location may have been that one all along (no change raised).
    if (locations->CurrentLocation().Value() && locations->CurrentLocation().Value()->Id() == shown)
        returningTo = nullptr;
}

engine::Task<> LocationLoader::LoadLocationAsync(LocationController* location,
                                                 engine::CancellationToken token) {
    // Lets the end of the coroutine tell whether the loader still exists after the waits.
    engine::Handle<LocationLoader> self(this);
    bool waited = true;
    // Checked again after each wait: of several waiting loads, one may have started before this
    // one resumes.
    while (waited && isLoading.Value()) {
        waited = co_await engine::WaitUntil([this] { return !isLoading.Value(); }, token).NoThrow();
    }
    if (!waited) co_return;
    try {
        pureProgress = 0;
        loadingProgress.SetValue(0);
        isLoading.SetValue(true);
        onLoadingStart.Raise();
        // Not awaited: the timed progress runs beside the real steps, and the load meets it again
        // near the end.
        FakeProgressAsync(token).Forget();
        // Closed after the start was told: a listener that opens it at the start does not let this load by.
        allowProgressing = false;
        // Holds the load until AllowProgressing is called; LoadingGate does that one frame after
        // the start was raised.
        co_await engine::WaitUntil([this] { return allowProgressing; }, token);

        const LocationId& id = *location->Id();
        // Checked before the shown scene goes: a scene that cannot be read must not leave the player on
        // none.
        if (!CanRead(id)) {
            GoBackToShown(id);
        } else {
            if (engine::Scene* shown = CurrentScene()) {
                // The location is switched off while its scene is still there and its name still
                // set, since the lookup needs that name.
                DeactivateCurrentLocation();
                Progress unload(*this, FloatRange(pureProgress, UnloadShare));
                GetWorld().UnloadScene(*shown);
                // From here no location counts as shown, so if the new scene fails to load, the
                // next load has nothing to unload.
                currentLocationScene.clear();
                // Its objects go at the end of this frame.
                co_await engine::NextFrame(token);
                unload.Report(1);
            }
            LocationScope* scope = ScopeOf(&id);
            // A location that was not announced as owned gets its scope now; if that fails too,
            // the scene is loaded without a parent scope.
            if (!scope) {
                SetLocationOwned(*location);
                scope = ScopeOf(&id);
            }
            // Starts from the progress reached so far: the end of the unload share, or 0 when
            // there was no scene to unload.
            Progress load(*this, FloatRange(pureProgress, 1));
            engine::Scene* loaded = nullptr;
            {
                auto* assets = GetWorld().Services().Find<engine::AssetDatabase>();
                // Makes the location's scope the parent of scopes created while the scene loads.
                // The block ends it before the next wait, so objects created by others in later
                // frames are not affected.
                std::optional<engine::LifetimeScope::ParentGuard> parent;
                if (scope) parent.emplace(*scope);
                if (assets)
                    loaded = engine::SceneLoader(GetWorld(), *assets)
                                 .Load(LocationScenes::PathOf(id), engine::SceneLoader::Mode::Additive);
            }
            // Caught below, so a failed load still ends in the normal way and the loading screen
            // hides.
            if (!loaded) throw std::runtime_error("the scene of " + id.Name() + " did not load");
            load.Report(1);
            currentLocationScene = loaded->Name();
            GetWorld().SetActiveScene(*loaded);

            // A scene that loads quickly waits here for the timed progress, so the screen does not
            // flash by. NaN has to be left out: it would never reach 1 and the wait would not end.
            if (!std::isnan(fakeProgress) && fakeProgress >= 0) {
                co_await engine::WaitUntil([this] { return fakeProgress >= 1; }, token);
            }
            co_await engine::NextFrame(token);
            location->SetActive(true);
            loadingProgress.SetValue(1);
            // Leaves one frame in which full progress can be seen before the finish is raised.
            co_await engine::NextFrame(token);
        }
    } catch (...) {
        engine::Log::Exception(std::current_exception(), self.Get() ? Object().Name() : "LocationLoader");
    }
    // The exception may come from a cancelled wait after the loader was destroyed, so its members
    // are not touched before this check.
    if (!self.Get()) co_return;
    // Reached after success, failure and a return to the shown location alike. Without it, waiting
    // loads would stay blocked and the screen would stay up.
    isLoading.SetValue(false);
    onLoadingFinish.Raise();
}

engine::Task<> LocationLoader::FakeProgressAsync(engine::CancellationToken token) {
    if (fakeLoadingDuration <= NoDuration) {
        fakeProgress = std::numeric_limits<float>::quiet_NaN();
        co_return;
    }
    fakeProgress = 0;
    const engine::Time& time = GetWorld().Loop().GetTime();
    while (true) {
        RecomputeProgress();
        if (!co_await engine::NextFrame(token).NoThrow()) co_return;
        // Unscaled time, so a paused or sped-up game does not change the length: with a duration
        // of 2, a frame of 0.5 s adds 0.25.
        fakeProgress += static_cast<float>(time.UnscaledDelta()) / fakeLoadingDuration;
        if (fakeProgress >= 1) {
            fakeProgress = 1;
            co_return;
        }
    }
}

void LocationLoader::RecomputeProgress() {
    // The plain average of both when the timed progress runs: 0.5 timed and 0.1 real show as 0.3,
    // so the bar keeps moving while a real step reports nothing.
    loadingProgress.SetValue(std::isnan(fakeProgress) ? pureProgress : (fakeProgress + pureProgress) / 2);
}

}  // namespace bw
