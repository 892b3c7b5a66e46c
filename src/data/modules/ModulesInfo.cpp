/*
 * Keeps the module records in two forms: the flat list a grid was read into, and an index by
 * location and kind that the lookups use. A grid, authored or fetched, goes through Read, which
 * swaps the list and then rebuilds the index with Recache. The index and the records' common
 * pointers refer to data owned by this object, so they hold only as long as Recache follows a
 * change of the records or the common infos.
 */
#include "data/modules/ModulesInfo.h"

#include <algorithm>

#include "engine/log/Log.h"

namespace bw {

void ModulesInfo::Fields(engine::FieldVisitor& v) {
    RemoteData::Fields(v);
    v("paramsContainerId", paramsContainerId);
    v("unknownModuleCommonInfo", unknownModuleCommonInfo);
    v("common", common);
    v("additionalConstructorRate", additionalConstructorRate);
    v("paramConversions", paramConversions);
    v("paramResolvers", paramResolvers);
    v("table", table);
}

void ModulesInfo::ReadAuthored() {
    additionalConstructorRate = std::clamp(additionalConstructorRate, 0.0f, 1.0f);
    if (table.empty()) {
        LogWarning("the authored module table is empty: no location has modules until a table is fetched");
    } else {
        // Only ModuleTableError is caught, so another exception leaves this method.
        try {
            Read(table);
        } catch (const ModuleTableError& error) {
            LogError(std::string("authored ") + error.what());
        }
    }
    // Needed even when nothing was read: commonById must be filled from the common infos, and
    // records kept from before must be linked to them again.
    Recache();
}

void ModulesInfo::Read(const Table& grid) {
    // The reader fills a local list first, so a throw here leaves both the old records and their
    // index untouched.
    Records read = ModuleTableReader(paramResolvers, paramConversions).Read(grid);
    all = std::move(read);
    Recache();
}

void ModulesInfo::Recache() {
    commonById.clear();
    // The map points into the common vector, and with a repeated id the last entry wins.
    for (const ModuleCommonInfo& info : common) commonById[info.id] = &info;
    locatedNamedModules.clear();
    for (const auto& record : all) {
        auto& list = locatedNamedModules[record->Location()][record->Module()];
        // The index is the record's position among those of its location and kind, in table order:
        // the third such record gets 2. It is taken before the push, while the size still equals
        // that position.
        record->index = static_cast<int32_t>(list.size());
        const auto found = commonById.find(record->Module());
        record->common = found != commonById.end() ? found->second : &unknownModuleCommonInfo;
        list.push_back(record);
    }
}

bool ModulesInfo::TryGet(const LocationId* location, const KindLists*& lists) const {
    const auto found = locatedNamedModules.find(location);
    lists = found != locatedNamedModules.end() ? &found->second : nullptr;
    return lists != nullptr;
}

bool ModulesInfo::TryGet(const LocationId* location, const ModuleId* module, int32_t index,
                         std::shared_ptr<ModuleInfo>& info) const {
    info = nullptr;
    const KindLists* lists = nullptr;
    if (!TryGet(location, lists)) return false;
    const auto found = lists->find(module);
    // The check for an empty list keeps the upper bound of the clamp below from being -1. With
    // three records, index 5 gives the last record and index -1 the first.
    if (found == lists->end() || found->second.empty()) return false;
    const int32_t last = static_cast<int32_t>(found->second.size()) - 1;
    info = found->second[static_cast<size_t>(std::clamp(index, 0, last))];
    return true;
}

std::shared_ptr<ModuleInfo> ModulesInfo::GetRoot(const LocationId* location) {
    std::shared_ptr<ModuleInfo> root;
    if (TryGet(location, ModuleIds::Root(), 0, root)) return root;
    root = std::make_shared<ModuleInfo>(ModuleInfo::Mock(location, ModuleIds::Root()));
    root->common = &unknownModuleCommonInfo;
    // The placeholder goes into the index but not into the flat list, so All() does not show it,
    // later calls return the same object, and Recache drops it.
    locatedNamedModules[location][ModuleIds::Root()].push_back(root);
    return root;
}

}  // namespace bw
