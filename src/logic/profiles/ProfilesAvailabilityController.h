#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <vector>

#include "core/remote/RemoteBalanceKeysInfo.h"
#include "data/profiles/ProfileId.h"
#include "data/profiles/ProfilesInfo.h"
#include "data/profiles/ProfilesSlot.h"
#include "engine/core/Subscription.h"
#include "foundation/Event.h"
#include "logic/profiles/IProfileLocations.h"
#include "logic/profiles/ProfileAvailability.h"
#include "logic/profiles/ProfileResearch.h"

namespace bw {

// The availability of every profile across the game (owned, available, unavailable, or waiting for a
// location or a module) and the research object that follows each profile's research. Mode 1 of
// "location_open_type" adds ownership for good, the granting of the other owned locations' profiles on
// entering a listed location, and the revocation at start-up of owned profiles first offered by the current
// location that are not owned for good. Its work starts when it is made and goes on through the locations'
// changes, which re-evaluate every profile that is not owned.
class ProfilesAvailabilityController {
public:
    using Availability = std::shared_ptr<const IProfileAvailability>;

    ProfilesAvailabilityController(const ProfilesInfo& info, ProfilesSlot& slot, IProfileLocations& locations,
                                   const RemoteBalanceKeysInfo& keys);

    Event<const ProfileId*, const Availability&> OnAvailabilityChanged;
    Event<const ProfileId*, IProfileResearch&> OnResearchBuiltChange;

    const std::map<const ProfileId*, Availability>& Availabilities() const { return availabilities; }
    const std::map<const ProfileId*, std::shared_ptr<IProfileResearch>>& Researches() const {
        return researches;
    }
    // The shared unavailable state for no profile or one without a state.
    Availability GetAvailability(const ProfileId* profile) const;
    // The profile's research; an unavailable one (a new object, kept by the caller) without one.
    std::shared_ptr<IProfileResearch> GetResearch(const ProfileId* profile) const;
    std::vector<const ProfileId*> AvailableProfileIds() const;
    size_t AvailableProfilesCount() const { return AvailableProfileIds().size(); }
    size_t ProfilesCount() const { return availabilities.size(); }
    size_t OwnedProfilesCount() const { return slot.OwnedProfilesCount(); }

    // Owns the profile (in mode 1 for good) and re-evaluates it when it was not owned yet.
    void SetOwned(const ProfileId& profile);
    // Re-evaluates one profile; a failure is logged and the other profiles are not touched.
    void UpdateProfilesState(const ProfileId* profile);

private:
    bool IsPermanentMode() const { return keys.LocationOpenType() > 0; }
    void Enter(const LocationId* location);
    void UpdateAll();
    // The state of a profile not owned, or none when no location offers it.
    Availability Check(const ProfileId* profile, const Availability& old);
    bool DischargeCheck(const LocationId* location, const ProfileInfo& row, IProfileResearch& research);

    const ProfilesInfo& info;
    ProfilesSlot& slot;
    IProfileLocations& locations;
    const RemoteBalanceKeysInfo& keys;
    std::map<const ProfileId*, Availability> availabilities;
    std::map<const ProfileId*, std::shared_ptr<IProfileResearch>> researches;
    engine::Subscription changed;
    engine::Subscription entered;
};

}  // namespace bw
