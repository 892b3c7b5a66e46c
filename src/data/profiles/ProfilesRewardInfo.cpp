/*
 * Finds the card of a profile and works out what it pays, with the base amounts filling in for
 * cards that set none.
 */
#include "data/profiles/ProfilesRewardInfo.h"

#include <algorithm>

namespace bw {

bool ProfilesRewardInfo::TryGetProfileReward(const ProfileId* profile,
                                             const ProfileRewardInfo*& reward) const {
    reward = nullptr;
    if (!profile) return false;
    const auto found =
        std::ranges::find_if(card, [profile](const ProfileRewardInfo& c) { return c.Id() == profile; });
    if (found != card.end()) reward = &*found;
    return reward != nullptr;
}

float ProfilesRewardInfo::Amount(const ProfileRewardInfo& reward) const {
    // With a base of 50, a soft money card of 0 pays 50 and one of 20 pays 20; its crystals amount
    // is ignored.
    if (reward.PaysSoftMoney()) return reward.IncomeReward() > 0 ? reward.IncomeReward() : baseIncomeReward;
    return reward.CrystalsReward() > 0 ? reward.CrystalsReward() : baseCrystalsReward;
}

}  // namespace bw
