/*
 * Builds the display texts of a complex reward through one shared Join, to which the getters pass
 * the part's matching text getter.
 */
#include "core/rewards/ComplexRewardInfo.h"

namespace bw {

template <class Text>
std::string ComplexRewardInfo::Join(Text text) const {
    std::string joined;
    bool first = true;
    for (const auto& part : rewardInfos) {
        // A null part adds neither text nor a line feed.
        if (!part) continue;
        // The flag, not the emptiness of the joined text, decides on the separator, so an empty
        // text keeps its line: "" and "5" give "\n5".
        if (!first) joined += '\n';
        joined += text(*part);
        first = false;
    }
    return joined;
}

std::string ComplexRewardInfo::GetTitle() const {
    return Join([](const IRewardInfo& part) { return part.GetTitle(); });
}

std::string ComplexRewardInfo::GetTitle(const engine::Color& color) const {
    return Join([&color](const IRewardInfo& part) { return part.GetTitle(color); });
}

std::string ComplexRewardInfo::GetSummary() const {
    return Join([](const IRewardInfo& part) { return part.GetSummary(); });
}

std::string ComplexRewardInfo::GetBonus() const {
    return Join([](const IRewardInfo& part) { return part.GetBonus(); });
}

std::string ComplexRewardInfo::GetDescription() const {
    return Join([](const IRewardInfo& part) { return part.GetDescription(); });
}

}  // namespace bw
