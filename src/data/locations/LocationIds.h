#pragma once

#include "data/locations/LocationId.h"
#include "framework/infos/ScriptableEnum.h"

namespace bw {

// The enumeration of every LocationId, in the order the game opens them.
class LocationIds : public ScriptableEnum<LocationIds, LocationId> {};

}  // namespace bw
