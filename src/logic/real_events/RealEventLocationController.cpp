/*
 * Forwards the mechanic calls to the locations controller for the one location named by the
 * event's record. Without a record of the right kind, or a location in it, the calls do nothing or
 * answer false.
 */
#include "logic/real_events/RealEventLocationController.h"

namespace bw {

RealEventLocationController::RealEventLocationController(engine::Container& container)
    : RealEventMechanicController(container), locations(container.Resolve<LocationsController>()) {}

const LocationId* RealEventLocationController::Location() const {
    const RealEventLocationInfo* info = MechanicInfo();
    return info ? info->LocationIdOf() : nullptr;
}

bool RealEventLocationController::IsEnabled() const {
    return Location() && locations.IsOwned(Location());
}

void RealEventLocationController::Activated() {
    if (Location()) locations.TrySetLocation(Location());
}

// Ids are compared by address, so the current location must carry the very id object the record
// does.
bool RealEventLocationController::IsActivated() const {
    LocationController* current = locations.CurrentLocation().Value();
    return Location() && current && current->Id() == Location();
}

void RealEventLocationController::Enabled() {
    if (Location()) locations.Own(Location());
}

void RealEventLocationController::Disabled() {
    if (IsEnabled()) locations.Disavow(Location());
}

}  // namespace bw
