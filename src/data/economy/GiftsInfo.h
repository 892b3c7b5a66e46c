#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/text/TimeSpan.h"
#include "foundation/FloatRange.h"
#include "framework/random/IProbable.h"

namespace bw {

// One kind of gift: its chance in the pick (the chances of a list are meant to add up to 1) and the range
// of the factor on the hourly income that it is worth.
class GiftInfo final : public IProbable {
public:
    GiftInfo() = default;
    GiftInfo(float probability, FloatRange multiplier) : probability(probability), multiplier(multiplier) {}

    float Probability() const override { return probability; }
    const FloatRange& Multiplier() const { return multiplier; }

    void Fields(engine::FieldVisitor& v) {
        v("probability", probability);
        v("multiplier", multiplier);
    }

private:
    float probability = 0;
    FloatRange multiplier;
};

// The timed money offer: how long a gift takes to come (whole seconds, 16 bits) and the kinds of gift.
class GiftsInfo final : public engine::Asset {
public:
    engine::TimeSpan AvailabilityInterval() const {
        return engine::TimeSpan::FromSeconds(availabilityInterval);
    }
    // The remote balance's interval; only the low 16 bits of the number are kept.
    void SetAvailableInterval(int32_t seconds) { availabilityInterval = static_cast<uint16_t>(seconds); }
    const std::vector<GiftInfo>& Gifts() const { return giftsInfo; }

    void Fields(engine::FieldVisitor& v) override {
        v("availabilityInterval", availabilityInterval);
        v("giftsInfo", giftsInfo);
    }

private:
    uint16_t availabilityInterval = 60;
    std::vector<GiftInfo> giftsInfo;
};

}  // namespace bw
