/*
 * Finds a premium module's record by a linear scan over id pointers; the result points into the
 * asset's own list, not to a copy.
 */
#include "data/modules/DependentPremiumModulesInfo.h"

namespace bw {

bool DependentPremiumModulesInfo::TryGet(const ModuleId* moduleId,
                                         const PremiumModuleDependentInfo*& info) const {
    for (const PremiumModuleDependentInfo& record : moduleInfos) {
        if (record.ModuleId() != moduleId) continue;
        info = &record;
        return true;
    }
    info = nullptr;
    return false;
}

}  // namespace bw
