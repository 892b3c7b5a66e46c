#pragma once

#include <string>
#include <vector>

#include "core/rewards/IRewardInfo.h"

namespace bw {

class RewardInfoExtensions {
public:
    // "reward_" and the kind's name without "RewardInfo", in lower case: "reward_money" for a
    // MoneyRewardInfo, "reward_timetravelmoney" for a TimeTravelMoneyRewardInfo.
    static std::string GetLocalizationId(const IRewardInfo& info);
    // The simple rewards of a description, depth first: the parts of complex rewards, never the complex
    // rewards themselves.
    static std::vector<const IRewardInfo*> Enumerate(const IRewardInfo& info);
};

}  // namespace bw
