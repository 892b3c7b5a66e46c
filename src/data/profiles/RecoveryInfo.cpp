/*
 * Finds the modules for a units group by a linear search in which the first matching entry wins.
 */
#include "data/profiles/RecoveryInfo.h"

#include <algorithm>

namespace bw {

const std::vector<const ModuleId*>& RecoveryInfo::GetRecoveryModules(const UnitsGroup* group) const {
    // Static, so the returned reference stays valid after the call.
    static const std::vector<const ModuleId*> none;
    const auto found = std::ranges::find_if(
        groupsRecovery, [group](const GroupRecoveryInfo& entry) { return IsWithin(group, entry.Group()); });
    return found != groupsRecovery.end() ? found->RecoveryModules() : none;
}

}  // namespace bw
