#pragma once

#include <cstdint>

#include "engine/assets/Asset.h"
#include "engine/text/TimeSpan.h"

namespace bw {

// The income multiplier: its longest time (`durationBase` seconds), the number of portions that fill it
// and the factor on the money generator while it runs.
class IncomeMultiplierInfo final : public engine::Asset {
public:
    engine::TimeSpan DurationBase() const { return engine::TimeSpan::FromSeconds(durationBase); }
    // One portion: the base divided by the count, in single precision; the whole base without portions.
    engine::TimeSpan DurationPart() const {
        const float parts = durationPartsCount > 0 ? static_cast<float>(durationPartsCount) : 1.0f;
        return engine::TimeSpan::FromSeconds(static_cast<float>(durationBase) / parts);
    }
    float Multiplier() const { return multiplier; }

    void Fields(engine::FieldVisitor& v) override {
        v("durationBase", durationBase);
        v("durationPartsCount", durationPartsCount);
        v("multiplier", multiplier);
    }

private:
    int32_t durationBase = 3600;
    int32_t durationPartsCount = 5;
    float multiplier = 2;
};

}  // namespace bw
