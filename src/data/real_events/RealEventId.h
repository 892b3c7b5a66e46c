#pragma once

#include <string>

#include "framework/infos/ScriptableEnum.h"

namespace bw {

class RealEventIds;

// One real event, saved and looked up by its name; its title is "real_event_" and the lower-case name.
class RealEventId : public ScriptableEnum<RealEventIds, RealEventId>::Entry {
protected:
    std::string LocalizationPrefix() const override { return "real_event"; }
};

}  // namespace bw

// Reading a stored RealEventId member looks it up in the enumeration, so every user of the id needs it whole.
#include "data/real_events/RealEventIds.h"  // IWYU pragma: export
