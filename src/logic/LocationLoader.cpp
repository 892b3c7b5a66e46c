/*
 * Puts owned locations on stage in a fixed order: wait for the balance update, find the nearest
 * scope above, wait until it is built, then create a scope object per owned location and activate
 * the current one. After that, two subscriptions carry on the work for locations owned later and
 * for changes of the current location. Both waits end quietly when the component is destroyed.
 */
#include "logic/LocationLoader.h"

#include "data/LocationLayout.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/log/Log.h"
#include "engine/objects/World.h"
#include "engine/tasks/Await.h"
#include "logic/LocationLayoutLoader.h"
#include "logic/LocationScope.h"
#include "logic/LocationsController.h"
#include "logic/RemoteBalanceUpdateController.h"

namespace bw {

// A location named "North" gives "Game/Data/Locations/NorthLayout".
std::string LocationLoader::LayoutPath(const LocationId& location) {
    return "Game/Data/Locations/" + location.Name() + "Layout";
}

void LocationLoader::Inject(engine::Container& container) {
    if (started) return;
    started = true;
    LoadAsync(&container.Resolve<LocationsController>(), &container.Resolve<RemoteBalanceUpdateController>(),
              life.Token())
        .Forget();
}

void LocationLoader::OnDestroy() {
    life.Cancel();
    // Both callbacks hold a plain pointer to this component, so they are dropped as it ends.
    owned.Reset();
    current.Reset();
}

engine::Task<> LocationLoader::LoadAsync(LocationsController* locations,
                                         RemoteBalanceUpdateController* update,
                                         engine::CancellationToken token) {
    if (!update->IsFetchComplete().Value()) {
        bool complete = false;
        engine::Subscription onComplete =
            update->IsFetchComplete().OnChanged().Subscribe([&complete](const bool&) { complete = true; });
        if (!co_await engine::WaitUntil([&complete] { return complete; }, token).NoThrow()) co_return;
    }
    locations->UpdateCurrentLocation();
    // The search starts at the parent, not at this object, and stops at the nearest ancestor that
    // has a scope.
    for (engine::SceneObject* ancestor = Object().Parent(); ancestor && !parentScope.Get();
         ancestor = ancestor->Parent()) {
        parentScope = ancestor->GetComponent<engine::LifetimeScope>();
    }
    if (!parentScope.Get()) {
        engine::Log::Error("The location loader has no scope above it: no location is put on stage",
                           Object().Name());
        co_return;
    }
    // The locations' services reach the controller scope's, which builds in the same frames.
    auto& above = parentScope;
    // The wait also ends when the scope above disappears; the handle is then empty and nothing is
    // created.
    if (!co_await engine::WaitUntil([&above] { return !above.Get() || above.Get()->IsBuilt(); }, token)
             .NoThrow() ||
        !above.Get())
        co_return;

    scopes = &GetWorld().CreateObject(ScopesObjectName, &Object());
    for (LocationController* location : locations->OwnedLocations()) {
        if (locations->IsOwned(location->Id())) Create(*location);
    }
    owned =
        locations->OnLocationOwned().Subscribe([this](LocationController& location) { Create(location); });
    current = locations->CurrentLocation().OnChanged().Subscribe(
        [this](LocationController* const& location) { Show(location); });
    // The subscription reports later changes, so the location that is current already is shown by
    // hand.
    Show(locations->CurrentLocation().Value());
}

void LocationLoader::Create(LocationController& location) {
    engine::SceneObject* parent = scopes.Get();
    // The parent is tested first, so a call without one does not mark the location as staged. The
    // set then refuses a second scope for the same location.
    if (!parent || !staged.insert(location.Id()).second) return;
    engine::SceneObject& object = GetWorld().CreateObject("LocationScope", parent);
    object.AddComponent<LocationScope>().Init(location);
    RegisterModules(location);
}

void LocationLoader::RegisterModules(LocationController& location) {
    auto* assets = GetWorld().Services().Find<engine::AssetDatabase>();
    const std::string path = LayoutPath(*location.Id());
    std::shared_ptr<LocationLayout> layout =
        assets && assets->Exists(path) ? assets->Load<LocationLayout>(path) : nullptr;
    // A layout that names another location counts as no layout, so foreign modules never enter
    // this location's tree.
    if (!layout || layout->Location() != location.Id()) {
        // The location's services that wait for its modules still go on, with none.
        engine::Log::Warning("Location " + location.Id()->Name() + " has no layout at " + path,
                             Object().Name());
        location.FinishRegistration();
        return;
    }
    LocationLayoutLoader::Load(*layout, location.ModuleTree());
}

void LocationLoader::Show(LocationController* location) {
    // The former location is switched off before the new one goes on. Null leaves none shown, and
    // repeating the same location does not switch it off in between.
    if (shown && shown != location) shown->SetActive(false);
    shown = location;
    if (location) location->SetActive(true);
}

}  // namespace bw
