#pragma once

#include "engine/core/Subscription.h"
#include "logic/profiles/ProfilesAvailabilityController.h"
#include "logic/profiles/ProfilesController.h"

namespace bw {

// Tells one location's profiles which profiles its new units may be given: at once for the current states
// and researches, and again on every change the global availability raises. A profile is allowed while it
// is owned or available; its research counts while its building condition is met. Both controllers must
// outlive it; it stands in for the location scene's binding until the scene exists.
class ProfilesAvailabilityBinding {
public:
    ProfilesAvailabilityBinding(ProfilesAvailabilityController& availability, ProfilesController& profiles);
    ProfilesAvailabilityBinding(const ProfilesAvailabilityBinding&) = delete;
    ProfilesAvailabilityBinding& operator=(const ProfilesAvailabilityBinding&) = delete;

private:
    void Allow(const ProfileId* profile, const IProfileAvailability& state);

    ProfilesController& profiles;
    engine::Subscription availabilityChanged;
    engine::Subscription researchChanged;
};

}  // namespace bw
