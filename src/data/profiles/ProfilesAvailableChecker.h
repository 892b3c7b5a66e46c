#pragma once

#include "data/locations/LocationId.h"
#include "data/profiles/IProfilesAvailableChecker.h"
#include "data/profiles/ProfilesInfo.h"
#include "data/profiles/ProfilesSlot.h"
#include "engine/core/Subscription.h"
#include "foundation/Event.h"

namespace bw {

// Tells whether every profile of a location is owned, and re-raises the slot's owning of a profile. It
// listens to the slot for as long as it lives.
class ProfilesAvailableChecker final : public IProfilesAvailableChecker {
public:
    ProfilesAvailableChecker(const ProfilesInfo& profilesInfo, ProfilesSlot& profilesSlot);

    // True when every row of the location's profiles is owned, and for a location without rows.
    bool IsAllResearchLocationCompleted(const LocationId* location) const override;
    Event<>& OnProfileOwned() override { return onProfileOwned; }

private:
    Event<> onProfileOwned;
    const ProfilesInfo& profilesInfo;
    ProfilesSlot& profilesSlot;
    engine::Subscription owned;
};

}  // namespace bw
