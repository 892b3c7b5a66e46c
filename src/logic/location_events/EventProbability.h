#pragma once

#include <memory>
#include <vector>

#include "data/location_events/EventProbabilityInfo.h"
#include "framework/random/ProbalityDistribution.h"
#include "framework/random/Randomizer.h"

namespace bw {

// The yes-or-no draw of location events and the formulas of their probabilities. A draw spins a wheel of
// two outcomes (no with 1 - p, then yes with p) on the engine's shared generator, so a seeded run is
// reproducible. It keeps the wheel of its last draw.
class EventProbability {
public:
    // Whether the event strikes; true with probability p for p in [0, 1] (the callers clamp it).
    bool IsProbable(float probability);

    // base + factor in single precision, rounded to two decimals with midpoints to even.
    static float CalculateProbability(float baseProbability, float factor);
    // p clamped into [0, 1]; a p that is no number counts as 0.
    static float Clamp(float probability);
    // coefMax - divisible / divider × coefMax.
    static float CalculateFactor(float divisible, float divider, float coefMax);
    // coeffMax + currentCount / (maxCount × -0.5) × coeffMax.
    static float CalculateStaffFactor(float currentCount, float maxCount, float coeffMax);

private:
    // The sample, its distribution and the randomizer over both, which refers to them: kept together.
    struct Wheel {
        explicit Wheel(float probability);
        std::vector<EventProbabilityInfo> outcomes;
        ProbalityDistribution<EventProbabilityInfo> distribution{outcomes};
        Randomizer<EventProbabilityInfo> randomizer{outcomes, distribution};
    };

    std::unique_ptr<Wheel> wheel;
};

}  // namespace bw
