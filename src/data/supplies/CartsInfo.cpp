/*
 * Finds carts by scanning the list in order; the pointers handed out lead into carts and hold only
 * while that vector is unchanged.
 */
#include "data/supplies/CartsInfo.h"

namespace bw {

std::vector<const CartInfo*> CartsInfo::Get(const LocationId* location) const {
    std::vector<const CartInfo*> located;
    for (const CartInfo& cart : carts) {
        if (cart.locationId == location) located.push_back(&cart);
    }
    return located;
}

bool CartsInfo::TryGet(const LocationId* location, const CartId* cart, const CartInfo*& info) const {
    // Cleared first, so a failed search leaves no earlier pointer with the caller.
    info = nullptr;
    for (const CartInfo& candidate : carts) {
        if (candidate.locationId != location || candidate.id != cart) continue;
        info = &candidate;
        return true;
    }
    return false;
}

}  // namespace bw
