#pragma once

#include <optional>
#include <vector>

#include "data/locations/LocationId.h"
#include "data/modules/ModuleDescriptor.h"
#include "foundation/Event.h"

namespace bw {

// What the availability of profiles needs to know of the locations: their sequence, which are owned and
// listed, the current one, each owned location's discharged-patient count and its module instances. The
// locations controller implements it; OnChanged is raised whenever one of these answers may have changed
// (a location owned or entered, a location's modules registered, a module owned, a count changed).
class IProfileLocations {
public:
    virtual ~IProfileLocations() = default;

    virtual const LocationId* InitialLocationId() const = 0;
    // The location after `location` in the configured sequence; none after the last.
    virtual const LocationId* Sequent(const LocationId* location) const = 0;
    virtual const LocationId* CurrentLocation() const = 0;
    // Owned locations in the order they were owned.
    virtual std::vector<const LocationId*> OwnedLocations() const = 0;
    virtual bool IsOwned(const LocationId* location) const = 0;
    virtual bool IsListed(const LocationId* location) const = 0;
    // Whether the owned location's modules are registered.
    virtual bool IsRegistrationFinished(const LocationId* location) const = 0;
    // Whether the module instance of the owned location is owned; none without that instance.
    virtual std::optional<bool> IsModuleOwned(const LocationId* location,
                                              const ModuleDescriptor& module) const = 0;
    // The owned location's discharged-patient param; none while it has none.
    virtual std::optional<float> DischargedCount(const LocationId* location) const = 0;

    Event<> OnChanged;
    // The current location changed.
    Event<const LocationId*> OnCurrentChanged;
};

}  // namespace bw
