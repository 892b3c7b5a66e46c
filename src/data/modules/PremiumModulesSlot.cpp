/*
 * Records premium modules as owned by storing their names in a saved list, and turns those names
 * back into module kinds on request. Ownership is compared by name, so a saved name without a
 * known kind stays in the list.
 */
#include "data/modules/PremiumModulesSlot.h"

#include <memory>

#include "data/modules/ModuleIds.h"

namespace bw {

std::vector<const ModuleId*> PremiumModulesSlot::GetOwnedModules() const {
    std::vector<const ModuleId*> owned;
    for (const auto& name : ownedPremiumModules) {
        const ModuleId* module = nullptr;
        if (name && ModuleIds::TryGet(name->Value(), module)) owned.push_back(module);
    }
    return owned;
}

bool PremiumModulesSlot::IsOwnedModule(const ModuleId* module) const {
    if (!module) return false;
    for (const auto& name : ownedPremiumModules) {
        if (name && name->Value() == module->Name()) return true;
    }
    return false;
}

bool PremiumModulesSlot::TryOwnModule(const ModuleId* module) {
    // The ownership check keeps a name from being added twice, and a null module also answers
    // false.
    if (!module || IsOwnedModule(module)) return false;
    ownedPremiumModules.Add(std::make_shared<ReactiveValue<std::string>>(module->Name()));
    return true;
}

}  // namespace bw
