#pragma once

#include "data/locations/LocationLayout.h"
#include "logic/modules/LocationModules.h"

namespace bw {

// Registers a location's modules from its layout as the location's view does from its scene: the params
// of the root's entry on the root, every other module under its parent (the root for none), then the root's
// PostInit without targets, every module's PostInit with its forced targets, and the end of the registration.
class LocationLayoutLoader {
public:
    static void Load(const LocationLayout& layout, LocationModules& modules);
};

}  // namespace bw
