/*
 * Averages needs over a group in two stages: an accumulator per need averages the params it
 * tracks, then the group's value averages the accumulators. The constructor, AddUnit and
 * RemoveUnit change which params are tracked, and only the constructor recomputes at once. After
 * the other two, the values stay as they were until Update runs.
 */
#include "logic/supplies/UnitsNecessity.h"

#include <cmath>

#include "data/params/ParamId.h"
#include "logic/units/UnitController.h"

namespace bw {

void UnitsNecessity::Accumulator::Update() {
    if (params.empty()) return;
    double sum = 0;
    for (const IParam* param : params) sum += param->Value();
    SetValue(sum / static_cast<double>(params.size()));
}

UnitsNecessity::UnitsNecessity(const NecessitiesInfo& info, const LocationId* location,
                               std::span<UnitController* const> units)
    : info(info) {
    for (UnitController* unit : units) {
        for (const auto& [id, param] : unit->AllParams()) {
            if (!info.IsNecessity(location, id)) continue;
            auto& accumulator = necessities[id];
            if (!accumulator) accumulator = std::make_unique<Accumulator>();
            accumulator->Add(*param);
        }
    }
    for (auto& [id, accumulator] : necessities) accumulator->Update();
    Update();
}

bool UnitsNecessity::ByName::operator()(const ParamId* a, const ParamId* b) const {
    // A null id sorts before every named one and two nulls are equivalent, which keeps the strict
    // ordering std::map requires. Ids with equal names share one entry.
    if (!a || !b) return b != nullptr && a == nullptr;
    return a->Name() < b->Name();
}

std::vector<const ParamId*> UnitsNecessity::NecessityParamIds() const {
    std::vector<const ParamId*> ids;
    for (const auto& [id, accumulator] : necessities) ids.push_back(id);
    return ids;
}

bool UnitsNecessity::TryGet(const ParamId* id, const IReadOnlyReactive<double>*& value) const {
    const auto found = necessities.find(id);
    value = found != necessities.end() ? found->second.get() : nullptr;
    return value != nullptr;
}

float UnitsNecessity::ValueNormalized() const {
    const FloatRange& range = info.Range();
    // With a range of 0 to 100, a value of 25 gives 0.25.
    return static_cast<float>((Value() - range.min) / std::fabs(range.max - range.min));
}

int32_t UnitsNecessity::UnitsCount() const {
    if (necessities.empty()) return 0;
    size_t params = 0;
    for (const auto& [id, accumulator] : necessities) params += accumulator->Params().size();
    // If two units have needs A and B and a third only A, 5 params over 2 needs give 2.
    return static_cast<int32_t>(params / necessities.size());
}

void UnitsNecessity::AddUnit(UnitController& unit) {
    for (const auto& [id, param] : unit.AllParams()) {
        if (!info.IsNecessity(unit.Record().LocationId(), id)) continue;
        auto& accumulator = necessities[id];
        if (!accumulator) accumulator = std::make_unique<Accumulator>();
        accumulator->Add(*param);
    }
}

void UnitsNecessity::RemoveUnit(UnitController& unit) {
    for (const auto& [id, param] : unit.AllParams()) {
        // No location check is needed, since erasing a param that isn't tracked does nothing. An
        // accumulator emptied here stays in the map, and its last mean still counts in the group's
        // value.
        const auto found = necessities.find(id);
        if (found != necessities.end()) found->second->Remove(*param);
    }
}

void UnitsNecessity::Update() {
    for (auto& [id, accumulator] : necessities) accumulator->Update();
    if (necessities.empty()) {
        const FloatRange& range = info.Range();
        SetValue(range.min + (range.max - range.min) * 0.618034);
        return;
    }
    // Needs weigh equally however many units have them: A with 10, 20 and 30 (mean 20) and B with
    // a single 80 give 50, not the 35 of all four params.
    double sum = 0;
    for (const auto& [id, accumulator] : necessities) sum += accumulator->Value();
    SetValue(sum / static_cast<double>(necessities.size()));
}

}  // namespace bw
