/*
 * Pairs a unit's params with the need records of its location and turns param changes into
 * critical and fatal transitions. The constructor does the pairing and subscribes OnValue, which
 * from then on maintains the two id sets. The mean moves only when Update is called, so it can lag
 * behind those sets.
 */
#include "logic/supplies/UnitNecessity.h"

#include <algorithm>

#include "data/params/ParamId.h"
#include "logic/units/UnitController.h"

namespace bw {

UnitNecessity::UnitNecessity(const NecessitiesInfo& info, UnitController& unit) : unit(unit) {
    for (const auto& [id, param] : unit.AllParams()) {
        std::shared_ptr<NecessityInfo> need;
        if (info.TryGet(unit.Record().LocationId(), id, need)) necessities.emplace_back(need, param.get());
    }
    // By the needs' names rather than the params' addresses, so that ties (the worst need shown over the
    // unit) and the mean's sum come out the same in every run.
    std::ranges::sort(necessities, [](const Need& a, const Need& b) {
        return a.first->ParamId()->Name() < b.first->ParamId()->Name();
    });
    for (const auto& [need, param] : necessities) {
        const NecessityInfo* record = need.get();
        thresholds.push_back(
            param->OnChanged().Subscribe([this, record](const double& value) { OnValue(*record, value); }));
        // Seeds the sets from the current value. No listener can be attached during construction,
        // so needs that start out low show only in CriticalIds and FatalIds.
        OnValue(*record, param->Value());
    }
}

std::vector<IParam*> UnitNecessity::Criticals() const {
    std::vector<IParam*> params;
    for (const auto& [need, param] : necessities) {
        if (criticalIds.contains(need->ParamId())) params.push_back(param);
    }
    return params;
}

void UnitNecessity::OnValue(const NecessityInfo& need, double value) {
    const ParamId* id = need.ParamId();
    const bool critical = value <= need.ThresholdCritical();
    const bool fatal = value <= need.ThresholdFatal();
    // insert and erase tell whether membership changed. With a critical threshold of 20, a fall
    // from 25 to 20 raises true, 20 to 15 raises nothing, 15 to 21 raises false. Both sets are
    // settled before either event goes out.
    const bool criticalChanged = critical ? criticalIds.insert(id).second : criticalIds.erase(id) > 0;
    const bool fatalChanged = fatal ? fatalIds.insert(id).second : fatalIds.erase(id) > 0;
    if (criticalChanged) OnCritical.Raise(id, critical);
    if (fatalChanged) OnFatal.Raise(id, fatal);
}

void UnitNecessity::Update() {
    if (necessities.empty()) return;
    double sum = 0;
    for (const auto& [need, param] : necessities) sum += param->Value();
    SetValue(static_cast<float>(sum / static_cast<double>(necessities.size())));
}

}  // namespace bw
