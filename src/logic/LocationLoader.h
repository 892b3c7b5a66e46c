#pragma once

#include <set>
#include <string>

#include "data/LocationId.h"
#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/di/LifetimeScope.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"
#include "logic/LocationController.h"

namespace bw {

class LocationsController;
class RemoteBalanceUpdateController;

// Puts the owned locations on stage until the scene layer does: once the remote balance update is complete
// and the scope above it is built, it creates one LocationScope per owned location (and one for each
// location owned later) under its child object "LocationScopes", registers each location's modules from
// its layout as the location's view would, and keeps the current location the active one. Injected by the
// remote balance scope when the controller scope is made.
class LocationLoader final : public engine::Component, public engine::IInjectable {
public:
    static constexpr const char* ScopesObjectName = "LocationScopes";

    // The layout that stands in for the location's scene.
    static std::string LayoutPath(const LocationId& location);

    void Inject(engine::Container& container) override;

protected:
    void OnDestroy() override;

private:
    engine::Task<> LoadAsync(LocationsController* locations, RemoteBalanceUpdateController* update,
                             engine::CancellationToken token);
    void Create(LocationController& location);
    void RegisterModules(LocationController& location);
    void Show(LocationController* current);

    engine::CancellationSource life;
    bool started = false;
    engine::Handle<engine::LifetimeScope> parentScope;
    engine::Handle<engine::SceneObject> scopes;
    std::set<const LocationId*> staged;
    LocationController* shown = nullptr;
    engine::Subscription owned;
    engine::Subscription current;
};

}  // namespace bw
