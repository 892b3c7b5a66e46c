#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/text/DateTime.h"
#include "foundation/ReactiveValue.h"
#include "foundation/persistence/IResettable.h"
#include "foundation/persistence/Slot.h"

namespace bw {

// The saved state of the ads: the two bypass flags and, per limited reward, when its counting began on
// the game clock and how many were taken since.
class AdsSlot final : public Slot, public IResettable {
public:
    struct LimitedReward {
        engine::DateTime first;
        int32_t count = 0;

        void Fields(engine::FieldVisitor& v) {
            v("first", first);
            v("count", count);
        }
    };

    ReactiveValue<bool> BypassRewarded;
    ReactiveValue<bool> BypassInterstitial;
    std::map<std::string, LimitedReward> LimitedRewarded;

    // Counts one take of the key; its first take starts the count at `now`.
    void UpdateLimit(const std::string& key, engine::DateTime now);
    // A counted key starts over at `now` with no take; an uncounted one stays uncounted.
    void ResetLimit(const std::string& key, engine::DateTime now);
    void RemoveLimit(const std::string& key);

    // The user's reset (and the company's) turns both bypasses off; the counts of limited rewards stay, so
    // that a reset cannot renew them.
    void Reset(DataPriority priority) override;

    void Fields(engine::FieldVisitor& v) override {
        v("BypassRewarded", BypassRewarded);
        v("BypassInterstitial", BypassInterstitial);
        v("LimitedRewarded", LimitedRewarded);
    }
};

}  // namespace bw
