/*
 * Combines the profiles table with the owned profiles of the slot, and passes the slot's event on
 * without the profile it names.
 */
#include "data/profiles/ProfilesAvailableChecker.h"

#include <algorithm>

namespace bw {

ProfilesAvailableChecker::ProfilesAvailableChecker(const ProfilesInfo& profilesInfo,
                                                   ProfilesSlot& profilesSlot)
    : profilesInfo(profilesInfo),
      profilesSlot(profilesSlot),
      owned(profilesSlot.OnProfileOwned.Subscribe([this](const ProfileId*) { onProfileOwned.Raise(); })) {}

bool ProfilesAvailableChecker::IsAllResearchLocationCompleted(const LocationId* location) const {
    return std::ranges::all_of(profilesInfo.GetProfileInfos(location), [this](const ProfileInfo& row) {
        // A row without a profile id counts as not owned, so it makes the whole answer false.
        return row.Id() && profilesSlot.IsOwned(*row.Id());
    });
}

}  // namespace bw
