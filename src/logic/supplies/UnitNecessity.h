#pragma once

#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "data/params/IParam.h"
#include "data/supplies/NecessitiesInfo.h"
#include "engine/core/Subscription.h"
#include "foundation/Event.h"
#include "foundation/ReactiveValue.h"

namespace bw {

class UnitController;

// The needs of one unit: each need record of the unit's location with the unit's param, the needs now
// critical and fatal (kept as the params change), and, as its value, the mean of the needs, recomputed
// only by Update. The unit must outlive the view.
class UnitNecessity final : public ReactiveValue<float> {
public:
    using Need = std::pair<std::shared_ptr<const NecessityInfo>, IParam*>;

    // The unit's params in order that are needs of its own location.
    UnitNecessity(const NecessitiesInfo& info, UnitController& unit);
    UnitNecessity(const UnitNecessity&) = delete;
    UnitNecessity& operator=(const UnitNecessity&) = delete;

    UnitController& Unit() const { return unit; }
    const std::vector<Need>& Necessities() const { return necessities; }
    const std::set<const ParamId*>& CriticalIds() const { return criticalIds; }
    const std::set<const ParamId*>& FatalIds() const { return fatalIds; }
    // The params of the critical needs.
    std::vector<IParam*> Criticals() const;
    bool IsCritical(const ParamId* id) const { return criticalIds.contains(id); }
    bool IsFatal(const ParamId* id) const { return fatalIds.contains(id); }
    // Whether the unit has any need.
    bool IsEmpty() const { return necessities.empty(); }

    // The mean of the need values.
    void Update();

    // A need became (true) or stopped being (false) critical, or fatal.
    Event<const ParamId*, bool> OnCritical;
    Event<const ParamId*, bool> OnFatal;

private:
    void OnValue(const NecessityInfo& need, double value);

    UnitController& unit;
    std::vector<Need> necessities;
    std::set<const ParamId*> criticalIds;
    std::set<const ParamId*> fatalIds;
    std::vector<engine::Subscription> thresholds;
};

}  // namespace bw
