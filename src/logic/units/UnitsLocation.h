#pragma once

#include "data/locations/LocationId.h"
#include "data/locations/LocationSlot.h"
#include "logic/locations/ILocationActivity.h"
#include "logic/modules/LocationModules.h"

namespace bw {

// What the units of a location, and the services around them (store, carts, visits, garbage), need of it:
// its id, its saved slot, its module registry with the news of the registration's end, and whether it is
// shown. The location's controller gives all four; they must outlive their users.
struct UnitsLocation {
    const LocationId* id;
    LocationSlot& slot;
    LocationModules& modules;
    ILocationActivity& activity;
};

}  // namespace bw
