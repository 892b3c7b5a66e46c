/*
 * Answers from the ads slot's counts whether a reward may be taken; a check can itself change the
 * slot, as it drops an expired count.
 */
#include "data/economy/LimitedRewards.h"

namespace bw {

bool LimitedRewards::TryAvailable(const std::string& key, int32_t limit, engine::DateTime now) {
    const auto found = slot.LimitedRewarded.find(key);
    if (found == slot.LimitedRewarded.end()) return true;
    if ((now - found->second.first).TotalHours() < 24) return found->second.count < limit;
    slot.RemoveLimit(key);
    return true;
}

void LimitedRewards::Update(const std::string& key, engine::DateTime now) {
    slot.UpdateLimit(key, now);
}

}  // namespace bw
