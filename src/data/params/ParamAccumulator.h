#pragma once

#include <any>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/params/IParam.h"
#include "data/params/ParamDescriptor.h"
#include "foundation/Event.h"

namespace bw {

// An accumulated param: its value is computed from the contributions of named sources, at most one addition
// and one multiplier contribution per source, so that withdrawing a source removes exactly its part. The
// base is the addition of "[BASE]". Every change of a contribution recomputes the value and raises
// OnChanged, also when the value stays the same. Contributions are summed in the order of their source
// ids, so the value does not depend on the order in which sources came and went. Main thread only.
class ParamAccumulator final : public IParam {
public:
    // One source's part.
    struct Contribution {
        std::string source;
        double value = 0;
    };

    static constexpr std::string_view BaseId = "[BASE]";

    explicit ParamAccumulator(const ParamInfo* info) : info(info) {}

    const ParamInfo* Info() const override { return info; }
    const double& Value() const override { return value; }
    // Moves the difference to `wanted` into the base (divided by the multiplier), then recomputes. Refused,
    // with an error logged, while the multiplier is 0.
    void SetValue(const double& wanted) override;
    Event<const double&>& OnChanged() override { return onChanged; }
    std::any UntypedValue() const override { return value; }
    // Stores the number as the value as it is: no recomputation, no event.
    void SetUntypedValue(const std::any& boxed) override { value = std::any_cast<double>(boxed); }

    double Base() const { return GetAddition(BaseId); }
    void SetBase(double base) { Add(BaseId, base); }

    void Add(std::string_view source, double additive);
    void UnAdd(std::string_view source);
    void Multiply(std::string_view source, double multiplier);
    void UnMultiply(std::string_view source);

    bool TryGetAddition(std::string_view source, double& addition) const;
    // 0 when the source adds nothing.
    double GetAddition(std::string_view source) const;
    bool TryGetMultiplier(std::string_view source, double& multiplier) const;

    double Sum() const { return sum; }
    double Multiplier() const { return multiplier; }
    // Whether the multiplier differs from 1 (by the relative comparison of doubles).
    bool HasMultiplier() const;
    // In the order of their source ids.
    std::span<const Contribution> Additions() const { return additions; }
    std::span<const Contribution> Multipliers() const { return multipliers; }
    // The param's descriptor, made from its record on first use.
    const ParamDescriptor& Descriptor() const;

    explicit operator double() const { return value; }
    // "{localization id}={formatted value}=({base}<={sum})*{multiplier}", with "NoId" without record.
    std::string ToString() const;

private:
    using Contributions = std::vector<Contribution>;

    // Where the contribution of `source` is, or where it would be inserted.
    struct Position {
        size_t index;
        bool found;
    };

    static Position Locate(const Contributions& list, std::string_view source);
    static const Contribution* FindConst(const Contributions& list, std::string_view source);
    static void Set(Contributions& list, std::string_view source, double part);
    static bool Remove(Contributions& list, std::string_view source);
    // The sums of each list are kept apart, so that a change of one list does not walk the other.
    void SumAdditions();
    void SumMultipliers();
    void Recompute();

    const ParamInfo* info;
    double value = 0;
    double sum = 0;
    double multiplier = 1;
    // The additions summed in order, and their positive and negative parts apart.
    double plainSum = 0;
    double positive = 0;
    double negative = 0;
    // What a change of a contribution touches comes first, close together in few cache lines.
    Event<const double&> onChanged;
    Contributions multipliers;
    Contributions additions;
    mutable std::optional<ParamDescriptor> descriptor;
};

}  // namespace bw
