#pragma once

#include <map>
#include <memory>
#include <set>

#include "core/remote/RemoteBalanceKeysInfo.h"
#include "data/locations/LocationId.h"
#include "data/profiles/ProfilesInfo.h"
#include "engine/core/Subscription.h"
#include "engine/di/Container.h"
#include "engine/text/TimeSpan.h"
#include "foundation/Event.h"
#include "framework/managers/IManager.h"
#include "logic/profiles/IProfileUnit.h"
#include "logic/profiles/ProfileController.h"
#include "logic/profiles/ProfileResearch.h"
#include "logic/units/UnitController.h"

namespace bw {

// Gives each unit added to one location a profile drawn among the location's rows that are allowed (mode 0
// of "location_open_type": owned or available; mode 1: research built) and offered to the unit's group,
// with traits drawn from the profile's tree. Profiles are live state only: a unit restored at start-up is
// drawn anew. It follows the location's units from its making: every unit added is spawned, every unit
// removed despawned (with its traits and their clocks). The profiles' availability feeds AllowProfile and
// SetResearch. Each trait is made by the trait couple factory of `container` (the location's scope), in a
// child scope of its own. The scope, the units manager, the table, the clock and the intents must outlive it.
class ProfilesController {
public:
    ProfilesController(const LocationId* location, const ProfilesInfo& info,
                       const RemoteBalanceKeysInfo& keys, engine::Container& container,
                       Event<engine::TimeSpan>& locationClock, IIntentWisher& intents,
                       IManager<UnitController>& units);
    ProfilesController(const ProfilesController&) = delete;
    ProfilesController& operator=(const ProfilesController&) = delete;

    void AllowProfile(const ProfileId* profile, bool isAllowed);
    void SetResearch(const ProfileId* profile, const IProfileResearch& research);

    // Draws the unit's profile and traits; none (and the unit unmanaged) when no row is left.
    ProfileController* Spawn(const IProfileUnit& unit);
    // Drops the unit's profile and its traits.
    void Despawn(const IProfileUnit& unit);
    bool TryGet(const IProfileUnit& unit, ProfileController*& profile) const;
    const std::map<const IProfileUnit*, std::unique_ptr<ProfileController>>& Managed() const {
        return profiles;
    }

    // What the traits of the location's units act on.
    Event<engine::TimeSpan>& LocationClock() const { return locationClock; }
    IIntentWisher& Intents() const { return intents; }

    Event<ProfileController&> OnAdded;
    Event<ProfileController&> OnRemoved;

private:
    std::shared_ptr<ITraitController> MakeTrait(const TraitId* trait, ProfileController& profile,
                                                const IProfileUnit& unit);

    const LocationId* locationId;
    const ProfilesInfo& info;
    const RemoteBalanceKeysInfo& keys;
    engine::Container& container;
    Event<engine::TimeSpan>& locationClock;
    IIntentWisher& intents;
    std::map<const IProfileUnit*, std::unique_ptr<ProfileController>> profiles;
    std::set<const ProfileId*> allowedProfiles;
    std::set<const ProfileId*> researchBuiltCompleteProfiles;
    engine::Subscription unitAdded;
    engine::Subscription unitRemoved;
};

}  // namespace bw
