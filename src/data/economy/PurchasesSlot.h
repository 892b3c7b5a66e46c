#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "foundation/persistence/Slot.h"

namespace bw {

// What the player bought: the owned non-consumable and subscription products (each id once), and how
// many times each consumable product was bought.
class PurchasesSlot final : public Slot {
public:
    const std::vector<std::string>& OwnedProductIds() const { return owned; }
    const std::map<std::string, int32_t>& ConsumableOwnedProductIds() const { return consumableOwned; }

    bool IsOwned(const std::string& productId) const {
        return std::find(owned.begin(), owned.end(), productId) != owned.end();
    }
    // Marks the slot dirty only when the id is new.
    void Own(const std::string& productId) {
        if (IsOwned(productId)) return;
        owned.push_back(productId);
        SetDirty();
    }
    bool IsConsumableOwned(const std::string& productId) const { return consumableOwned.contains(productId); }
    // Marks the slot dirty every time; the count stops at its largest value.
    void ConsumableOwn(const std::string& productId) {
        int32_t& count = consumableOwned[productId];
        if (count < std::numeric_limits<int32_t>::max()) ++count;
        SetDirty();
    }
    // Marks the slot dirty only when the id was owned.
    void Reject(const std::string& productId) {
        if (std::erase(owned, productId) > 0) SetDirty();
    }

    void Fields(engine::FieldVisitor& v) override {
        v("owned", owned);
        v("consumableOwned", consumableOwned);
    }

private:
    std::vector<std::string> owned;
    std::map<std::string, int32_t> consumableOwned;
};

}  // namespace bw
