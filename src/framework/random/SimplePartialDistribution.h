/*
 * Answers lookups by a linear search through a public list, which can be edited between calls.
 */
#pragma once

#include <vector>

#include "framework/random/IPartialDistribution.h"

namespace bw {

// Explicit probabilities for some outcomes, as authored in configuration.
template <class TOutcome>
class SimplePartialDistribution final : public IPartialDistribution<TOutcome> {
public:
    struct Density {
        TOutcome outcome{};
        float probability = 0.0f;
    };

    std::vector<Density> density;

    bool TryGetProbability(const TOutcome& outcome, float& probability) const override {
        for (const auto& entry : density) {
            // The first match wins, so a later entry for the same outcome has no effect.
            if (entry.outcome == outcome) {
                probability = entry.probability;
                return true;
            }
        }
        // Overwrites whatever the caller passed in.
        probability = 0.0f;
        return false;
    }
};

}  // namespace bw
