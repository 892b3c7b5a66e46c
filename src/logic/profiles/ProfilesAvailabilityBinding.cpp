/*
 * Copies the availability controller's states and researches into one location's profiles, then
 * forwards its two events. The copy comes first because changes raised before the subscriptions
 * were made would otherwise be missed.
 */
#include "logic/profiles/ProfilesAvailabilityBinding.h"

namespace bw {

ProfilesAvailabilityBinding::ProfilesAvailabilityBinding(ProfilesAvailabilityController& availability,
                                                         ProfilesController& profiles)
    : profiles(profiles) {
    for (const auto& [profile, state] : availability.Availabilities()) Allow(profile, *state);
    // The research itself is not handed on for keeping: SetResearch reads its building flag, so
    // each change has to be sent again.
    for (const auto& [profile, research] : availability.Researches())
        profiles.SetResearch(profile, *research);
    availabilityChanged = availability.OnAvailabilityChanged.Subscribe(
        [this](const ProfileId* profile, const ProfilesAvailabilityController::Availability& state) {
            Allow(profile, *state);
        });
    researchChanged = availability.OnResearchBuiltChange.Subscribe(
        [this](const ProfileId* profile, IProfileResearch& research) {
            this->profiles.SetResearch(profile, research);
        });
}

void ProfilesAvailabilityBinding::Allow(const ProfileId* profile, const IProfileAvailability& state) {
    // Waiting and unavailable states both withdraw the permission.
    profiles.AllowProfile(profile, state.Equals(*IProfileAvailability::Owned()) ||
                                       state.Equals(*IProfileAvailability::Available()));
}

}  // namespace bw
