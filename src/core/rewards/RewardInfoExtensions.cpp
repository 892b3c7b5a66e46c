/*
 * Derives localization ids from the kind of a reward and flattens nested rewards into a list of
 * simple ones.
 */
#include "core/rewards/RewardInfoExtensions.h"

#include "core/rewards/ComplexRewardInfo.h"
#include "foundation/ClassName.h"

namespace bw {

namespace {

// Recurses in list order: a complex reward of A and a complex one of B, null and C gives A, B, C.
// The pointers are not owning, so they hold as long as the description keeps its parts.
void Collect(const IRewardInfo& info, std::vector<const IRewardInfo*>& simple) {
    if (const auto* complex = dynamic_cast<const ComplexRewardInfo*>(&info)) {
        for (const auto& part : complex->Parts()) {
            if (part) Collect(*part, simple);
        }
    } else {
        simple.push_back(&info);
    }
}

}  // namespace

std::string RewardInfoExtensions::GetLocalizationId(const IRewardInfo& info) {
    std::string name = ShortClassName(typeid(info));
    static const std::string suffix = "RewardInfo";
    // Searches again from the start after an erase, until no occurrence is left.
    for (size_t at = name.find(suffix); at != std::string::npos; at = name.find(suffix))
        name.erase(at, suffix.size());
    for (char& c : name) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return "reward_" + name;
}

std::vector<const IRewardInfo*> RewardInfoExtensions::Enumerate(const IRewardInfo& info) {
    std::vector<const IRewardInfo*> simple;
    Collect(info, simple);
    return simple;
}

}  // namespace bw
