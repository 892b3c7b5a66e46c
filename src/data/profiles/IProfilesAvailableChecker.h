#pragma once

#include "data/locations/LocationId.h"
#include "foundation/Event.h"

namespace bw {

// Whether every profile of a location is owned, and the news that one more profile became owned: what the
// locations controller asks before it opens the next location in the mode that requires it.
class IProfilesAvailableChecker {
public:
    virtual ~IProfilesAvailableChecker() = default;
    // True for a location without profile rows.
    virtual bool IsAllResearchLocationCompleted(const LocationId* location) const = 0;
    virtual Event<>& OnProfileOwned() = 0;
};

}  // namespace bw
