#pragma once

#include <string>

#include "framework/infos/ScriptableEnum.h"

namespace bw {

class LocationEventIds;

// One location event, saved, counted and looked up by its name; its title is "location_event_" and the
// lower-case name.
class LocationEventId : public ScriptableEnum<LocationEventIds, LocationEventId>::Entry {
protected:
    std::string LocalizationPrefix() const override { return "location_event"; }
};

}  // namespace bw

// Reading a stored LocationEventId member looks it up in the enumeration, so every user of the id needs it
// whole.
#include "data/location_events/LocationEventIds.h"  // IWYU pragma: export
