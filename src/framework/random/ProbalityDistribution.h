#pragma once

#include <vector>

#include "engine/log/Log.h"
#include "framework/random/IDistribution.h"
#include "framework/random/IProbable.h"

namespace bw {

// The distribution of outcomes that carry their own probability. The list is referred to, not copied,
// and must outlive the distribution.
template <class TOutcome>
class ProbalityDistribution final : public IDistribution<TOutcome> {
public:
    explicit ProbalityDistribution(const std::vector<TOutcome>& probabilities)
        : probabilities(probabilities) {}

    float GetProbability(const TOutcome& outcome) const override {
        for (const auto& candidate : probabilities) {
            if (candidate == outcome) return ProbabilityOf(candidate);
        }
        if constexpr (ObjectOutcome<TOutcome>) engine::Log::Error("Not found probability");
        return 0.0f;
    }

private:
    static float ProbabilityOf(const TOutcome& outcome) {
        if constexpr (ObjectOutcome<TOutcome>) {
            return outcome->Probability();
        } else {
            return outcome.Probability();
        }
    }

    const std::vector<TOutcome>& probabilities;
};

}  // namespace bw
