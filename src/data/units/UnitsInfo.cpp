/*
 * Builds the records of the units table and answers lookups by location, kind and group. Read
 * parses a grid into records; Recache then joins each with its group and id presentation and
 * rebuilds the index by location. Record lookups use that index, while group records and income
 * messages are found by scanning their lists, where the first match wins.
 */
#include "data/units/UnitsInfo.h"

#include <algorithm>
#include <utility>

#include "engine/log/Log.h"
#include "framework/logging/BatchLog.h"

namespace bw {

void UnitsInfo::Fields(engine::FieldVisitor& v) {
    RemoteData::Fields(v);
    v("paramsContainerId", paramsContainerId);
    v("unknownUnitsGroupInfo", unknownUnitsGroupInfo);
    v("groupInfos", groupInfos);
    v("unitCommonParams", unitCommonParams);
    v("unitEnterIncomeMessages", unitEnterIncomeMessages);
    v("unitExitIncomeMessages", unitExitIncomeMessages);
    v("table", table);
}

void UnitsInfo::ReadAuthored() {
    // An empty table leaves the present records and index as they are.
    if (!table.empty()) Read(table);
}

void UnitsInfo::Read(const Table& grid) {
    BatchLog log(*this);
    units = UnitsTableReader::Read(grid, log);
    // Freshly read records have no group or params container until this join, and the index still
    // holds the previous records.
    Recache();
    log.Dispose();
}

void UnitsInfo::Recache() {
    std::map<const UnitId*, std::pair<const UnitsGroupInfo::IdInfo*, const UnitsGroupInfo*>> kinds;
    for (const UnitsGroupInfo& group : groupInfos) {
        // The records keep these pointers into groupInfos, so changing that list calls for another
        // Recache. A kind listed by two groups ends up with the later one.
        for (const auto& id : group.Ids()) kinds[id.Id()] = {&id, &group};
    }
    locatedNamedUnits.clear();
    for (const auto& record : units) {
        Located& located = locatedNamedUnits[record->LocationId()];
        // emplace refuses a key already present, so the first record of a kind at a location wins
        // in both containers. A duplicate is logged but still joined below, because it stays in
        // `units`.
        if (located.named.emplace(record->Id(), record).second) {
            located.ordered.push_back(record);
        } else {
            engine::Log::Error("UnitInfo with " + record->LocationId()->Name() + "/" + record->Id()->Name() +
                                   " is duplicated",
                               AssetPath());
        }
        const auto kind = kinds.find(record->Id());
        // A kind that no group lists gets the unknown records, so both pointers are set either
        // way.
        record->idInfo = kind != kinds.end() ? kind->second.first : &unknownIdInfo;
        record->groupInfo = kind != kinds.end() ? kind->second.second : &unknownUnitsGroupInfo;
        record->paramsContainerId = paramsContainerId;
    }
}

UnitsInfo::Records UnitsInfo::Get(const LocationId* location, const UnitsGroup* group) const {
    Records records;
    const auto found = locatedNamedUnits.find(location);
    if (found == locatedNamedUnits.end()) return records;
    for (const auto& record : found->second.ordered) {
        // Records keep their table order. Asking for a parent group also returns the units of its
        // subgroups; a null group returns nothing.
        if (IsWithin(record->Group(), group)) records.push_back(record);
    }
    return records;
}

bool UnitsInfo::TryGet(const UnitsGroup* group, const UnitsGroupInfo*& info) const {
    const auto found =
        std::find_if(groupInfos.begin(), groupInfos.end(),
                     [group](const UnitsGroupInfo& record) { return record.Group() == group; });
    info = found != groupInfos.end() ? &*found : nullptr;
    return info != nullptr;
}

bool UnitsInfo::TryGet(const LocationId* location, const Records*& records) const {
    const auto found = locatedNamedUnits.find(location);
    // The pointer leads into the index, so it must not be kept across a Recache, which clears it.
    records = found != locatedNamedUnits.end() ? &found->second.ordered : nullptr;
    return records != nullptr;
}

bool UnitsInfo::TryGet(const LocationId* location, const UnitId* unit,
                       std::shared_ptr<UnitInfo>& info) const {
    info = nullptr;
    const auto found = locatedNamedUnits.find(location);
    if (found == locatedNamedUnits.end()) return false;
    const auto named = found->second.named.find(unit);
    if (named != found->second.named.end()) info = named->second;
    return info != nullptr;
}

bool UnitsInfo::TryGetEnterMessage(const UnitsGroup* group, UnitIncomeMessage*& message) {
    return TryGetMessage(unitEnterIncomeMessages, group, message);
}

bool UnitsInfo::TryGetExitMessage(const UnitsGroup* group, UnitIncomeMessage*& message) {
    return TryGetMessage(unitExitIncomeMessages, group, message);
}

bool UnitsInfo::TryGetMessage(std::vector<UnitIncomeMessage>& messages, const UnitsGroup* group,
                              UnitIncomeMessage*& message) {
    const auto found = std::find_if(
        messages.begin(), messages.end(),
        [group](const UnitIncomeMessage& candidate) { return IsWithin(group, candidate.Group()); });
    message = found != messages.end() ? &*found : nullptr;
    return message != nullptr;
}

bool UnitsInfo::IsUnitParamId(const ParamId* id) const {
    if (std::find(unitCommonParams.begin(), unitCommonParams.end(), id) != unitCommonParams.end())
        return true;
    // Checking each group's own params is enough, since an inherited param belongs to an ancestor
    // that the enumeration also holds.
    const auto& groups = UnitsGroups::All();
    return std::any_of(groups.begin(), groups.end(),
                       [id](const UnitsGroup* group) { return group->IsGroupParamIdSelf(id); });
}

}  // namespace bw
