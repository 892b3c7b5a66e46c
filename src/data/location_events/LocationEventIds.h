#pragma once

#include "data/location_events/LocationEventId.h"
#include "framework/infos/ScriptableEnum.h"

namespace bw {

// The enumeration of every LocationEventId.
class LocationEventIds : public ScriptableEnum<LocationEventIds, LocationEventId> {};

}  // namespace bw
