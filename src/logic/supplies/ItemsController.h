#pragma once

#include "data/supplies/ItemsInfo.h"
#include "foundation/Event.h"
#include "logic/units/UnitsLocation.h"

namespace bw {

// The store of produced items of one location (meals, clean clothes), whose counts live in the location's
// saved slot: an item is stored only while the location's capacity of its kind, a root param named by the
// items table, is above the stored count; a kind without record or capacity param is stored without
// limit. Main thread only; the events run inside Add and Remove.
class ItemsController {
public:
    ItemsController(UnitsLocation location, const ItemsInfo& itemsInfo);

    const ItemsInfo& Info() const { return itemsInfo; }

    // Stores one item; false, with nothing changed, when the capacity is used up.
    bool Add(const ItemId* item);
    // Takes one item out; nothing when none is stored.
    void Remove(const ItemId* item);
    // The stored count; 0 without entry.
    int32_t Count(const ItemId* item) const;

    Event<const ItemId*> OnItemAdded;
    Event<const ItemId*> OnItemRemoved;

private:
    UnitsLocation location;
    const ItemsInfo& itemsInfo;
};

}  // namespace bw
