#pragma once

#include <cstdint>
#include <string>

#include "data/economy/AdsSlot.h"
#include "engine/text/DateTime.h"

namespace bw {

// Rewards that may be taken at most a number of times within 24 hours of the first counted take, counted
// per key in the ads slot.
class LimitedRewards {
public:
    explicit LimitedRewards(AdsSlot& slot) : slot(slot) {}

    // True when the key has no count, or its count began 24 hours or more before `now` (the count is then
    // dropped), or fewer than `limit` were taken since.
    bool TryAvailable(const std::string& key, int32_t limit, engine::DateTime now);
    // Counts one take; the first take starts the count at `now`.
    void Update(const std::string& key, engine::DateTime now);

private:
    AdsSlot& slot;
};

}  // namespace bw
