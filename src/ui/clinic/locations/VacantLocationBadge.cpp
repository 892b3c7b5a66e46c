/*
 * Counts the vacant locations again whenever one is owned or vacated and passes the number to the
 * badge. The event payloads are ignored, because the count is read from the controller's full
 * list. Without a controller it subscribes to nothing and sets no count.
 */
#include "ui/clinic/locations/VacantLocationBadge.h"

#include "engine/di/Container.h"
#include "logic/locations/LocationsController.h"

namespace bw {

void VacantLocationBadge::Inject(engine::Container& container) {
    locations = container.TryResolve<LocationsController>();
}

void VacantLocationBadge::Start() {
    Badge::Start();
    if (!locations) return;
    subscriptions.push_back(locations->OnLocationOwned().Subscribe(
        Listener<LocationController&>(ListenerKey::Of<&VacantLocationBadge::UpdateLocation>(this), Life(),
                                      [this](LocationController&) { UpdateLocation(); })));
    subscriptions.push_back(locations->OnLocationVacanted().Subscribe(
        Listener<const LocationId*, bool>(ListenerKey::Of<&VacantLocationBadge::UpdateLocation>(this), Life(),
                                          [this](const LocationId*, bool) { UpdateLocation(); })));
    // The events report only later changes, so the first count is taken here.
    UpdateLocation();
}

void VacantLocationBadge::OnDestroy() {
    subscriptions.clear();
}

void VacantLocationBadge::UpdateLocation() {
    if (locations) SetMissed(static_cast<int>(locations->VacantLocationIds().size()));
}

}  // namespace bw
