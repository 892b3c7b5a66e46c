#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <vector>

#include "data/params/IParam.h"
#include "data/supplies/NecessitiesInfo.h"
#include "foundation/ReactiveValue.h"

namespace bw {

class UnitController;

// The needs of a group of units: per need param, the mean of that need over the group's tracked units, and
// as its value the mean of those means (without any, the 0.618034 point of the needs' range). Means are
// recomputed only by Update. Units must be removed before their params go.
class UnitsNecessity final : public ReactiveValue<double> {
public:
    // The mean of one need over the tracked params; it keeps its last value while it holds none.
    class Accumulator final : public ReactiveValue<double> {
    public:
        const std::set<IParam*>& Params() const { return params; }
        void Add(IParam& param) { params.insert(&param); }
        void Remove(IParam& param) { params.erase(&param); }
        void Update();

    private:
        std::set<IParam*> params;
    };

    // Tracks the needs of `location` among the params of the given units.
    UnitsNecessity(const NecessitiesInfo& info, const LocationId* location,
                   std::span<UnitController* const> units);
    UnitsNecessity(const UnitsNecessity&) = delete;
    UnitsNecessity& operator=(const UnitsNecessity&) = delete;

    const NecessitiesInfo& Info() const { return info; }
    std::vector<const ParamId*> NecessityParamIds() const;
    bool TryGet(const ParamId* id, const IReadOnlyReactive<double>*& value) const;
    // Where the value lies in the needs' range, from 0 at its bottom.
    float ValueNormalized() const;
    // The tracked params per need, rounded down; 0 without any need.
    int32_t UnitsCount() const;

    // The unit's needs of its own location join (leave) the means.
    void AddUnit(UnitController& unit);
    void RemoveUnit(UnitController& unit);
    void Update();

private:
    // By the needs' names, not their addresses: the needs screen lists them and the mean sums them in this
    // order, which must be the same in every run.
    struct ByName {
        bool operator()(const ParamId* a, const ParamId* b) const;
    };

    const NecessitiesInfo& info;
    std::map<const ParamId*, std::unique_ptr<Accumulator>, ByName> necessities;
};

}  // namespace bw
