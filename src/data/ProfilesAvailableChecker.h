#pragma once

#include "data/LocationId.h"
#include "data/ProfilesInfo.h"
#include "data/ProfilesSlot.h"
#include "engine/core/Subscription.h"
#include "foundation/Event.h"

namespace bw {

// Tells whether every profile of a location is owned, and re-raises the slot's owning of a profile. It
// listens to the slot for as long as it lives.
class ProfilesAvailableChecker {
public:
    ProfilesAvailableChecker(const ProfilesInfo& profilesInfo, ProfilesSlot& profilesSlot);

    Event<> OnProfileOwned;

    // True when every row of the location's profiles is owned, and for a location without rows.
    bool IsAllResearchLocationCompleted(const LocationId* location) const;

private:
    const ProfilesInfo& profilesInfo;
    ProfilesSlot& profilesSlot;
    engine::Subscription owned;
};

}  // namespace bw
