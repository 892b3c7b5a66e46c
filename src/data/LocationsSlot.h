#pragma once

#include <string>

#include "foundation/ReactiveList.h"
#include "foundation/ReactiveValue.h"
#include "foundation/persistence/Slot.h"

namespace bw {

// The owned locations, by entry name, in the order they became owned.
class LocationsSlot final : public Slot {
public:
    ReactiveList<ReactiveValue<std::string>> OwnedLocations;

    void Fields(engine::FieldVisitor& v) override { v("OwnedLocations", OwnedLocations); }
};

}  // namespace bw
