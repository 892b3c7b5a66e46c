/*
 * Picks one held kind for a caller; "first" follows the map's key order, which compares ItemId
 * pointers, and not the order in which items were taken.
 */
#include "logic/supplies/HeldItems.h"

#include "data/supplies/FoodInfo.h"

namespace bw {

const ItemId* FirstHeldItem(const IItemsContainer& holder) {
    const auto& held = holder.HeldItems();
    return held.empty() ? nullptr : held.begin()->first;
}

const ItemId* FirstHeldFood(const IItemsContainer& holder, const FoodInfo* food) {
    if (food == nullptr) return nullptr;
    for (const auto& [kind, count] : holder.HeldItems()) {
        if (food->IsFood(kind)) return kind;
    }
    return nullptr;
}

}  // namespace bw
