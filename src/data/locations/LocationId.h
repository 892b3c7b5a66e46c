#pragma once

#include "framework/infos/ScriptableEnum.h"

namespace bw {

class LocationIds;

// One clinic of the game, saved and looked up by its name.
class LocationId : public ScriptableEnum<LocationIds, LocationId>::Entry {};

}  // namespace bw

// Reading a stored LocationId member looks it up in the enumeration, so every user of the id needs it whole.
#include "data/locations/LocationIds.h"  // IWYU pragma: export
