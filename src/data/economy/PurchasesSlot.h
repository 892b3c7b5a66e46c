#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "foundation/persistence/Slot.h"

namespace bw {

// What the player bought: the owned non-consumable and subscription products, and how many times each
// consumable product was bought. Plain members: whoever changes them calls SetDirty().
class PurchasesSlot final : public Slot {
public:
    std::vector<std::string> owned;
    std::map<std::string, int32_t> consumableOwned;

    void Fields(engine::FieldVisitor& v) override {
        v("owned", owned);
        v("consumableOwned", consumableOwned);
    }
};

}  // namespace bw
