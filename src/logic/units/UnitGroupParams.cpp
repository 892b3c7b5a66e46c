/*
 * Gives every units group its count, capacity and exits params and wires them so that a change in
 * a group flows up to its supergroups. The constructor registers the groups in order; each
 * registration acquires a location or stand-alone param and subscribes the accumulators above to
 * it. A changed sum then travels further up through its own subscriptions. The capacity maxima are
 * not summed this way, so AddLastGradeCapacities walks the groups below by itself.
 */
#include "logic/units/UnitGroupParams.h"

#include <algorithm>

#include "data/params/Param.h"
#include "data/params/ParamAccumulator.h"
#include "data/params/ParamsContainerExtensions.h"
#include "engine/log/Log.h"
#include "engine/text/CompositeFormat.h"
#include "logic/modules/RootModuleController.h"

namespace bw {

UnitGroupParams::UnitGroupParams(IParamsContainer& params, std::vector<const UnitsGroup*> groups)
    : params(params) {
    // A group has to come before its supergroups. Register makes a stand-alone param an
    // accumulator only when it reaches the group from below; a supergroup registered first would
    // get a plain param, which cannot take the sums.
    std::sort(groups.begin(), groups.end(),
              [](const UnitsGroup* a, const UnitsGroup* b) { return a->CompareTo(*b) < 0; });
    for (const UnitsGroup* group : groups) {
        Register(counts, &UnitsGroup::CountParamId, *group);
        Register(capacities, &UnitsGroup::CapacityParamId, *group);
        Register(exitsCounts, &UnitsGroup::ExitsCountParamId, *group);
    }
    for (const auto& [group, capacity] : capacities) {
        const ParamId* linked = nullptr;
        if (!capacity->Info() || !capacity->Info()->TryGet(LinkedParamPurpose::Capacity, linked)) continue;
        IParam* maximum = nullptr;
        if (ParamsContainerExtensions::TryAddParam(params, linked, 0, maximum)) {
            capacityMaxima.emplace_back(group, maximum);
        }
    }
}

IParam* UnitGroupParams::Find(const Entries& entries, const UnitsGroup* group) {
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [group](const auto& entry) { return entry.first == group; });
    return found != entries.end() ? found->second : nullptr;
}

IParam* UnitGroupParams::Acquire(const ParamId* id, bool accumulated) {
    IParam* param = nullptr;
    if (id && ParamsContainerExtensions::TryAddOrGetParam(params, id, 0, param)) return param;
    if (accumulated) {
        // A stand-alone param carries no Info, which is how the callers tell it from a location
        // param.
        standAlone.push_back(std::make_unique<ParamAccumulator>(nullptr));
    } else {
        standAlone.push_back(std::make_unique<Param>(nullptr, 0));
    }
    return standAlone.back().get();
}

void UnitGroupParams::Register(Entries& entries, Selector selector, const UnitsGroup& group) {
    IParam* own = Find(entries, &group);
    if (!own) {
        own = Acquire((group.*selector)(), false);
        entries.emplace_back(&group, own);
    }
    // Each change passes the group's full new value under this same source, so it takes the place
    // of the earlier part: with groups at 2 and 3 the sum is 5, and when the first goes to 4 it is
    // 7.
    const std::string source = group.Name() + "/" + (own->Info() ? own->Info()->Id()->Name() : "MOCK");
    for (const UnitsGroup* parent : group.Supergroups()) {
        IParam* above = Find(entries, parent);
        if (!above) {
            above = Acquire((parent->*selector)(), true);
            entries.emplace_back(parent, above);
        }
        // Both groups may name the same param, which must not become a part of its own sum.
        if (above == own) continue;
        auto* sum = dynamic_cast<ParamAccumulator*>(above);
        if (!sum) {
            const std::string name = above->Info() ? above->Info()->Id()->Name() : "MOCK";
            engine::Log::Error(engine::CompositeFormat::FormatInvariant(
                                   "Supergroup '{0}' (of group '{1}') param '{2}' is not accumulator",
                                   parent->Name(), group.Name(), name),
                               parent->AssetPath());
            continue;
        }
        sum->Add(source, own->Value());
        sums.push_back(
            own->OnChanged().Subscribe([sum, source](const double& value) { sum->Add(source, value); }));
    }
}

// Adds to the present values, so a second call would count the same grades again.
void UnitGroupParams::AddLastGradeCapacities(RootModuleController& root) const {
    for (const auto& [group, maximum] : capacityMaxima) {
        std::vector<const ParamId*> ids;
        for (const UnitsGroup* below : group->EnumerateDescending(true)) {
            if (below->CapacityParamId()) ids.push_back(below->CapacityParamId());
        }
        for (ModuleController* module : root.EnumerateDescending(false)) {
            if (!module || module->Info().Grades().empty()) continue;
            const auto& last = module->Info().Grades().back();
            for (const ParamId* id : ids) {
                ParamEffect since;
                if (last.TryGetSince(id, since)) Add(*maximum, since.Value());
            }
        }
    }
}

}  // namespace bw
