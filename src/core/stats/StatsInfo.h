#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/stats/IStatController.h"
#include "core/stats/IStatInfo.h"
#include "core/stats/StatInfo.h"

namespace bw {

// The configured statistics. Statistics are held through shared pointers, so the records that Get hands
// out stay put while others are added.
class StatsInfo {
public:
    std::vector<std::shared_ptr<StatInfo>> stats;

    // Storage hook: indexes the list by id, a later stat replacing an earlier one of the same id.
    void OnAfterLoad();

    // The controllers of the stats that have one, in list order.
    std::vector<std::shared_ptr<IStatController>> StatControllers() const;
    // The named stat, or a new one with that id and the defaults, which is added.
    const StatInfo& Get(const std::string& statId);
    // The named stat without creating one.
    bool TryGet(const std::string& statId, const IStatInfo*& info) const;

private:
    std::map<std::string, std::shared_ptr<StatInfo>> namedStats;
};

}  // namespace bw
