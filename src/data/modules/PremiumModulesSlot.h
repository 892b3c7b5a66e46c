#pragma once

#include <string>
#include <vector>

#include "data/modules/ModuleId.h"
#include "foundation/ReactiveList.h"
#include "foundation/ReactiveValue.h"
#include "foundation/persistence/Slot.h"

namespace bw {

// The owned premium modules by entry name, in the order they became owned; entries are never removed.
class PremiumModulesSlot final : public Slot {
public:
    ReactiveList<ReactiveValue<std::string>> ownedPremiumModules;

    // The module kinds of the saved names, in saved order; a name that is no module kind is left out.
    std::vector<const ModuleId*> GetOwnedModules() const;
    // Whether a saved name equals the kind's name exactly.
    bool IsOwnedModule(const ModuleId* module) const;
    // False when the kind is owned already; otherwise saves its name and answers true.
    bool TryOwnModule(const ModuleId* module);

    void Fields(engine::FieldVisitor& v) override { v("ownedPremiumModules", ownedPremiumModules); }
};

}  // namespace bw
