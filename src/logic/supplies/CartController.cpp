/*
 * Keeps a cart's own counts and the location's store in step: an item enters the cart only once
 * the store has accepted it and leaves both together, and the cart's event follows when both are
 * changed.
 */
#include "logic/supplies/CartController.h"

#include <algorithm>

namespace bw {

bool CartController::IsFull() const {
    return !held.empty() &&
           std::ranges::none_of(held, [this](const auto& kind) { return kind.second < info.capacity; });
}

bool CartController::AddItem(const ItemId* item) {
    const auto found = held.find(item);
    // The cart's own limit is tested first, so with capacity 3 and 3 held the store is not
    // touched.
    if ((found != held.end() ? found->second : 0) >= info.capacity || !items.Add(item)) return false;
    ++held[item];
    OnItemAdded.Raise(item);
    return true;
}

bool CartController::TakeItem(const ItemId* item) {
    const auto found = held.find(item);
    if (found == held.end()) return false;
    if (--found->second <= 0) held.erase(found);
    items.Remove(item);
    OnItemTaken.Raise(item);
    return true;
}

void CartController::Clear() {
    while (!held.empty()) {
        // Read afresh each round, because TakeItem erases the entry when its last item goes.
        const ItemId* item = held.begin()->first;
        TakeItem(item);
    }
}

}  // namespace bw
