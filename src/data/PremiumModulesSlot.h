#pragma once

#include <string>

#include "foundation/ReactiveList.h"
#include "foundation/ReactiveValue.h"
#include "foundation/persistence/Slot.h"

namespace bw {

// The owned premium modules by entry name, in the order they became owned; entries are never removed.
class PremiumModulesSlot final : public Slot {
public:
    ReactiveList<ReactiveValue<std::string>> ownedPremiumModules;

    void Fields(engine::FieldVisitor& v) override { v("ownedPremiumModules", ownedPremiumModules); }
};

}  // namespace bw
