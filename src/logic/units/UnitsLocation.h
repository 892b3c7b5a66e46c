#pragma once

#include "data/LocationId.h"
#include "data/LocationSlot.h"
#include "logic/ILocationActivity.h"
#include "logic/LocationModules.h"

namespace bw {

// What the units of a location need of it: its id, its saved slot, its module registry with the news of
// the registration's end, and whether it is shown. The location's controller gives all four; they must
// outlive the units.
struct UnitsLocation {
    const LocationId* id;
    LocationSlot& slot;
    LocationModules& modules;
    const ILocationActivity& activity;
};

}  // namespace bw
