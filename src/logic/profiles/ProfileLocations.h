#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Subscription.h"
#include "logic/locations/LocationsController.h"
#include "logic/profiles/IProfileLocations.h"

namespace bw {

// The locations as the availability of profiles sees them, answered by the locations controller and its
// owned locations. It tells a change when a location becomes owned or current, when an owned location's
// modules are registered, when one of its modules is owned or given up, and when its discharged-patient
// count changes. The locations controller and its locations must outlive it.
class ProfileLocations final : public IProfileLocations {
public:
    explicit ProfileLocations(LocationsController& locations);
    ~ProfileLocations() override;
    ProfileLocations(const ProfileLocations&) = delete;
    ProfileLocations& operator=(const ProfileLocations&) = delete;

    const LocationId* InitialLocationId() const override;
    const LocationId* Sequent(const LocationId* location) const override;
    const LocationId* CurrentLocation() const override;
    std::vector<const LocationId*> OwnedLocations() const override;
    bool IsOwned(const LocationId* location) const override;
    bool IsListed(const LocationId* location) const override;
    bool IsRegistrationFinished(const LocationId* location) const override;
    std::optional<bool> IsModuleOwned(const LocationId* location,
                                      const ModuleDescriptor& module) const override;
    std::optional<float> DischargedCount(const LocationId* location) const override;

private:
    class Watch;

    LocationController* Owned(const LocationId* location) const;
    void Follow(LocationController& location);

    LocationsController& locations;
    // One per location, also across a location given up and owned again.
    std::map<const LocationController*, std::unique_ptr<Watch>> watches;
    engine::Subscription owned;
    engine::Subscription current;
};

}  // namespace bw
