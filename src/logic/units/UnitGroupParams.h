#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "data/params/IParamsContainer.h"
#include "data/units/UnitsGroup.h"
#include "engine/core/Subscription.h"

namespace bw {

class RootModuleController;

// The four location params the units controller keeps for every units group: how many persisted units it
// has, how many it may hold, the most it could ever hold, and how many have left. Each is the location
// param the group names; a group naming none (or one the location cannot hold) gets a stand-alone param.
// A group's accumulated param sums the values of the groups right below it, so counts and capacities
// include every group further below. The location's params must outlive it.
class UnitGroupParams {
public:
    // Entries in the order they were made, which is the order the groups' params were registered in.
    using Entries = std::vector<std::pair<const UnitsGroup*, IParam*>>;

    // Registers the count, capacity and exits params of every group of `groups` (below-first), then the
    // capacity maxima: the Capacity-linked param of each capacity param that the location did not hold.
    UnitGroupParams(IParamsContainer& params, std::vector<const UnitsGroup*> groups);
    UnitGroupParams(const UnitGroupParams&) = delete;
    UnitGroupParams& operator=(const UnitGroupParams&) = delete;

    IParam* Count(const UnitsGroup* group) const { return Find(counts, group); }
    IParam* Capacity(const UnitsGroup* group) const { return Find(capacities, group); }
    IParam* CapacityMax(const UnitsGroup* group) const { return Find(capacityMaxima, group); }
    IParam* ExitsCount(const UnitsGroup* group) const { return Find(exitsCounts, group); }
    const Entries& CapacityMaxima() const { return capacityMaxima; }

    // Raises each capacity maximum by what the last grades of the location's modules give the capacity
    // params of its group and of every group below it.
    void AddLastGradeCapacities(RootModuleController& root) const;

    // Adds `delta` to the param (a stand-alone one too).
    static void Add(IParam& param, double delta) { param.SetValue(param.Value() + delta); }

private:
    using Selector = const ParamId* (UnitsGroup::*)() const;

    static IParam* Find(const Entries& entries, const UnitsGroup* group);
    void Register(Entries& entries, Selector selector, const UnitsGroup& group);
    IParam* Acquire(const ParamId* id, bool accumulated);

    IParamsContainer& params;
    std::vector<std::unique_ptr<IParam>> standAlone;
    Entries counts;
    Entries capacities;
    Entries capacityMaxima;
    Entries exitsCounts;
    std::vector<engine::Subscription> sums;
};

}  // namespace bw
