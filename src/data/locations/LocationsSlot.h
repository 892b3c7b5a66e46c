#pragma once

#include <string>
#include <vector>

#include "data/locations/LocationId.h"
#include "foundation/ReactiveList.h"
#include "foundation/ReactiveValue.h"
#include "foundation/persistence/Slot.h"

namespace bw {

// The owned locations, by entry name, in the order they became owned. Membership compares the names as
// exact text; reading them back as ids follows the enumeration's name rule and skips names of no location.
class LocationsSlot final : public Slot {
public:
    ReactiveList<ReactiveValue<std::string>> OwnedLocations;

    bool IsOwnedLocation(const LocationId* id) const;
    // False when owned already; otherwise appends the name.
    bool TryOwnLocation(const LocationId* id);
    // False when not owned; otherwise removes the name.
    bool TryDisavowLocation(const LocationId* id);
    std::vector<const LocationId*> GetOwnedLocations() const;

    void Fields(engine::FieldVisitor& v) override { v("OwnedLocations", OwnedLocations); }

private:
    int32_t IndexOf(const LocationId* id) const;
};

}  // namespace bw
