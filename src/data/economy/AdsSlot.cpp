/*
 * Keeps the counts of limited rewards in a plain map, so each change to it is followed by
 * SetDirty.
 */
#include "data/economy/AdsSlot.h"

namespace bw {

void AdsSlot::UpdateLimit(const std::string& key, engine::DateTime now) {
    auto [record, added] = LimitedRewarded.try_emplace(key);
    // An existing record keeps its start time: takes at 10:00 and 11:00 leave first at 10:00 and
    // count at 2.
    if (added) record->second.first = now;
    ++record->second.count;
    SetDirty();
}

void AdsSlot::ResetLimit(const std::string& key, engine::DateTime now) {
    if (auto found = LimitedRewarded.find(key); found != LimitedRewarded.end()) {
        found->second = {now, 0};
        SetDirty();
    }
}

void AdsSlot::RemoveLimit(const std::string& key) {
    if (LimitedRewarded.erase(key) > 0) SetDirty();
}

void AdsSlot::Reset(DataPriority priority) {
    // A reset of lower priority than User changes nothing.
    if (priority < DataPriority::User) return;
    BypassRewarded.SetValue(false);
    BypassInterstitial.SetValue(false);
}

}  // namespace bw
