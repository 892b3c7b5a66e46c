/*
 * Builds the two kinds of goal a quest row can ask for, each with its target, display format and
 * localization suffixes. The creators registered here receive the argument dictionary that
 * QuestInfoFactory has parsed, and both take their folding rule from AggregationOf. They return
 * null when the required argument "0" is missing or, for the param goal, names no param. A param
 * goal gets its param's record later, through Inject or Init, and until then shows its numbers as
 * whole ones.
 */
#include "data/quests/QuestGoalInfos.h"

#include <algorithm>
#include <memory>

#include "data/params/ParamIds.h"
#include "data/quests/QuestInfoFactory.h"
#include "engine/di/Container.h"
#include "engine/text/CompositeFormat.h"
#include "framework/extensions/Is.h"

namespace bw {
namespace {

using engine::CompositeFormat;

// A value outside the table does not index it: 7 gives the text "7". A negative value becomes a
// huge index in the cast and takes the same path.
std::string NameOf(AggregatorType type) {
    const auto names = EnumNames(type);
    const auto index = static_cast<size_t>(type);
    return index < names.size() ? std::string(names[index]) : std::to_string(static_cast<int>(type));
}

std::string WholeNumber(double value) {
    return CompositeFormat::FormatInvariant("{0:F0}", value);
}

struct Aggregation {
    AggregatorType type = AggregatorType::Sum;
    double number = 0;
};

// "1" names the aggregator; without it, "CountGreaterOrEqual=n" counts the values of at least n.
Aggregation AggregationOf(const QuestArgs& args) {
    Aggregation aggregation;
    // The argument "1" wins: once it is present, "CountGreaterOrEqual=n" is not looked at and the
    // number stays 0.
    if (const auto named = args.find("1"); named != args.end()) {
        Is::Enum(named->second, aggregation.type);
    } else if (const auto count = args.find("CountGreaterOrEqual"); count != args.end()) {
        aggregation.type = AggregatorType::CountGreaterOrEqual;
        Is::Double(count->second, aggregation.number);
    }
    return aggregation;
}

}  // namespace

std::string ParamGoalInfo::Format(double shown) const {
    // A count says how many values passed, not an amount of the param, so the param's own format
    // would not fit it. The null check covers a goal whose record has not been found.
    if (aggregator == AggregatorType::CountGreaterOrEqual || !paramInfo) return WholeNumber(shown);
    return paramInfo->FormatValue(shown, false);
}

std::vector<std::string> ParamGoalInfo::EnumerateLocalizationSuffixes() const {
    const std::string id = param ? param->ToLocalizationId() : std::string();
    // The order runs from the most specific suffix to the plain id, because
    // QuestInfo::LocalizationId settles on the first one that is translated.
    return {CompositeFormat::FormatInvariant("{0}@{1}{2}", id, NameOf(aggregator), aggregatorNumber),
            CompositeFormat::FormatInvariant("{0}@{1}", id, NameOf(aggregator)), id};
}

std::function<double(double, double)> ParamGoalInfo::Aggregator() const {
    switch (aggregator) {
        case AggregatorType::Sum:
            return [](double result, double v) { return result + v; };
        case AggregatorType::Max:
            return [](double result, double v) { return std::max(result, v); };
        case AggregatorType::CountGreaterOrEqual:
            // The threshold is copied into the function, which therefore does not depend on this
            // goal staying alive. With a threshold of 5 and a start of 0, the values 3, 5 and 9
            // give 0, 1 and 2.
            return [number = aggregatorNumber](double result, double v) {
                return v >= number ? result + 1 : result;
            };
    }
    // Reached only by a type that is none of the three enumerators; it counts every value.
    return [](double result, double) { return result + 1; };
}

void ParamGoalInfo::Init(const ParamsInfo& paramsInfo) {
    const bw::ParamInfo* found = nullptr;
    // A failed lookup keeps the record that an earlier call found.
    if (paramsInfo.TryGet(param, found) && found) paramInfo = found;
}

void ParamGoalInfo::Inject(engine::Container& container) {
    if (const ParamsInfo* paramsInfo = container.TryResolve<ParamsInfo>()) Init(*paramsInfo);
}

void ParamGoalInfo::Register() {
    QuestInfoFactory::Register<ParamGoalInfo>([](const QuestArgs& args) -> std::shared_ptr<IQuestGoalInfo> {
        const auto first = args.find("0");
        const bw::ParamId* param = nullptr;
        // The order of the tests matters: the argument is dereferenced only once it is known to
        // exist.
        if (first == args.end() || !ParamIds::TryGet(first->second, param)) return nullptr;
        const Aggregation aggregation = AggregationOf(args);
        double target = 0;
        if (const auto value = args.find("value"); value != args.end()) Is::Double(value->second, target);
        return std::make_shared<ParamGoalInfo>(param, aggregation.type, aggregation.number, target);
    });
}

std::string ResearchTalentGoalInfo::Format(double shown) const {
    return WholeNumber(shown);
}

// Narrows in the same order as the param goal, with the fixed word "level" in place of a param id.
std::vector<std::string> ResearchTalentGoalInfo::EnumerateLocalizationSuffixes() const {
    return {CompositeFormat::FormatInvariant("level@{0}{1}", NameOf(aggregator), aggregatorNumber),
            CompositeFormat::FormatInvariant("level@{0}", NameOf(aggregator)), "level"};
}

void ResearchTalentGoalInfo::Register() {
    QuestInfoFactory::Register("ResearchLevel", [](const QuestArgs& args) -> std::shared_ptr<IQuestGoalInfo> {
        if (!args.contains("0")) return nullptr;
        const Aggregation aggregation = AggregationOf(args);
        // The counting form carries its target; the other forms take the value cell, without which their
        // target would be 0 and the quest done at once.
        double target = aggregation.number;
        // "ResearchLevel;CountGreaterOrEqual=3" has no argument "1", so the target stays 3 and the
        // value cell is ignored. When "1" is present the number was never read, so the target
        // comes from the value cell even for a count.
        if (aggregation.type != AggregatorType::CountGreaterOrEqual || args.contains("1")) {
            target = 0;
            if (const auto value = args.find("value"); value != args.end()) Is::Double(value->second, target);
        }
        return std::make_shared<ResearchTalentGoalInfo>(aggregation.type, aggregation.number, target);
    });
}

}  // namespace bw
