/*
 * Finds a module kind's remote switch by scanning the entries in order, comparing ids by pointer,
 * not name.
 */
#include "data/modules/RemoteEnabledModulesInfo.h"

namespace bw {

bool RemoteEnabledModulesInfo::TryGetInfo(const ModuleId* id, const EnabledModuleInfo*& info) const {
    for (const EnabledModuleInfo& entry : enabledModuleInfos) {
        if (entry.id != id) continue;
        info = &entry;
        return true;
    }
    info = nullptr;
    return false;
}

}  // namespace bw
