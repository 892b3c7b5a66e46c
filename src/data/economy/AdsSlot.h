#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/text/DateTime.h"
#include "foundation/ReactiveValue.h"
#include "foundation/persistence/Slot.h"

namespace bw {

// The saved state of the ads: the two bypass flags and, per limited reward, when its counting began on
// the game clock and how many were taken since.
class AdsSlot final : public Slot {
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

    void Fields(engine::FieldVisitor& v) override {
        v("BypassRewarded", BypassRewarded);
        v("BypassInterstitial", BypassInterstitial);
        v("LimitedRewarded", LimitedRewarded);
    }
};

}  // namespace bw
