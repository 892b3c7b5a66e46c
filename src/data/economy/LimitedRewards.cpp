#include "data/economy/LimitedRewards.h"

namespace bw {

bool LimitedRewards::TryAvailable(const std::string& key, int32_t limit, engine::DateTime now) {
    const auto found = slot.LimitedRewarded.find(key);
    if (found == slot.LimitedRewarded.end()) return true;
    if (now - found->second.first >= engine::TimeSpan::FromHours(24)) {
        slot.LimitedRewarded.erase(found);
        slot.SetDirty();
        return true;
    }
    return found->second.count < limit;
}

void LimitedRewards::Update(const std::string& key, engine::DateTime now) {
    auto [record, added] = slot.LimitedRewarded.try_emplace(key);
    if (added) record->second.first = now;
    ++record->second.count;
    slot.SetDirty();
}

}  // namespace bw
