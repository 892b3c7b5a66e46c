#pragma once

#include <string>

#include "data/locations/LocationId.h"

namespace bw {

// Where a location's scene lies under content/: a scene file named after the location's id.
class LocationScenes {
public:
    static std::string PathOf(const LocationId& location) { return "Game/Scenes/" + location.Name(); }
};

}  // namespace bw
