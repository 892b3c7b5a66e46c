/*
 * Keeps the configured statistics as a list and as an index by id, which OnAfterLoad rebuilds from
 * the list. Lookups use the index alone, while StatControllers walks the list.
 */
#include "core/stats/StatsInfo.h"

namespace bw {

void StatsInfo::OnAfterLoad() {
    // Records that Get added exist only in the index, so clearing it destroys them and ends the
    // references handed out to them.
    namedStats.clear();
    for (const auto& stat : stats) {
        if (stat) namedStats[stat->Id()] = stat;
    }
}

std::vector<std::shared_ptr<IStatController>> StatsInfo::StatControllers() const {
    std::vector<std::shared_ptr<IStatController>> controllers;
    for (const auto& stat : stats) {
        if (stat && stat->Controller()) controllers.push_back(stat->Controller());
    }
    return controllers;
}

const StatInfo& StatsInfo::Get(const std::string& statId) {
    // operator[] inserts an empty pointer for an unknown id, which the next line fills.
    auto& named = namedStats[statId];
    if (!named) named = std::make_shared<StatInfo>(statId);
    return *named;
}

bool StatsInfo::TryGet(const std::string& statId, const IStatInfo*& info) const {
    const auto found = namedStats.find(statId);
    info = found == namedStats.end() ? nullptr : found->second.get();
    return info != nullptr;
}

}  // namespace bw
