#pragma once

#include <cstdint>
#include <map>

#include "data/supplies/ItemId.h"

namespace bw {

// Whatever holds items by kind: a supply cart, a unit carrying what it took.
class IItemsContainer {
public:
    using Items = std::map<const ItemId*, int32_t>;

    virtual ~IItemsContainer() = default;
    // The held kinds, each with a count above 0.
    virtual const Items& HeldItems() const = 0;
    // One more of the kind; false when the holder refuses it.
    virtual bool AddItem(const ItemId* item) = 0;
    // One less of the kind; false when none is held.
    virtual bool TakeItem(const ItemId* item) = 0;
};

}  // namespace bw
