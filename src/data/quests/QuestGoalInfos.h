#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/params/ParamId.h"
#include "data/params/ParamInfo.h"
#include "data/params/ParamsInfo.h"
#include "data/quests/IQuestGoalInfo.h"
#include "engine/di/IInjectable.h"

namespace bw {

// How a goal folds the values it watches.
enum class AggregatorType { Sum = 0, Max = 1, CountGreaterOrEqual = 2 };

constexpr std::array<std::string_view, 3> EnumNames(AggregatorType) {
    return {"Sum", "Max", "CountGreaterOrEqual"};
}

// The default goal: a param reaching a target, folded over what the entity watches. Its param's record is
// found when the quest is activated (the container injects it).
class ParamGoalInfo final : public IQuestGoalInfo, public engine::IInjectable {
public:
    ParamGoalInfo(const bw::ParamId* param, AggregatorType aggregator, double aggregatorNumber, double value)
        : param(param), aggregator(aggregator), aggregatorNumber(aggregatorNumber), value(value) {}

    double Value() const override { return value; }
    // A whole number for a count, else through the param's format.
    std::string Format(double shown) const override;
    // "{param}@{aggregator}{number}", "{param}@{aggregator}", "{param}".
    std::vector<std::string> EnumerateLocalizationSuffixes() const override;

    const bw::ParamId* ParamId() const { return param; }
    AggregatorType Type() const { return aggregator; }
    double AggregatorNumber() const { return aggregatorNumber; }
    const bw::ParamInfo* ParamInfo() const { return paramInfo; }
    // Folds one value into a running result.
    std::function<double(double result, double value)> Aggregator() const;

    void Init(const ParamsInfo& paramsInfo);
    void Inject(engine::Container& container) override;

    // The default goal: "0" the param (required), "1" the aggregator, or "CountGreaterOrEqual=n", and
    // "value" the target.
    static void Register();

private:
    const bw::ParamId* param;
    AggregatorType aggregator;
    double aggregatorNumber;
    double value;
    const bw::ParamInfo* paramInfo = nullptr;
};

// A talent level to reach (key "ResearchLevel"): "1" the aggregator, or "CountGreaterOrEqual=n", which
// is also the target; with the other forms the target is the value cell.
class ResearchTalentGoalInfo final : public IQuestGoalInfo {
public:
    ResearchTalentGoalInfo(AggregatorType aggregator, double aggregatorNumber, double value)
        : aggregator(aggregator), aggregatorNumber(aggregatorNumber), value(value) {}

    double Value() const override { return value; }
    // Always a whole number.
    std::string Format(double shown) const override;
    // "level@{aggregator}{number}", "level@{aggregator}", "level".
    std::vector<std::string> EnumerateLocalizationSuffixes() const override;

    double AggregatorNumber() const { return aggregatorNumber; }

    static void Register();

private:
    AggregatorType aggregator;
    double aggregatorNumber;
    double value;
};

}  // namespace bw
