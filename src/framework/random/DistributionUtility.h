/*
 * Turns a distribution that knows only some outcomes into one that answers for every outcome. The
 * constructor walks the sample once, counts the known outcomes and sums their probabilities, and
 * stores one equal share for the rest. GetProbability then asks the partial distribution first and
 * falls back on that share, so the total stays consistent only while the partial distribution
 * keeps giving the same answers.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <ranges>
#include <string>

#include "engine/log/Log.h"
#include "framework/infos/QualifiedTypeName.h"
#include "framework/random/IDistribution.h"
#include "framework/random/IPartialDistribution.h"

namespace bw {

class DistributionUtility {
public:
    // A partial distribution completed over a sample: the outcomes it does not know share what its
    // known probabilities leave of 1. The partial distribution is referred to and must outlive it.
    template <class TOutcome>
    class PartialDistributionRefill final : public IDistribution<TOutcome> {
    public:
        template <std::ranges::input_range R>
        PartialDistributionRefill(const IPartialDistribution<TOutcome>& partialDistribution, R&& sample,
                                  int32_t sampleSize)
            : partialDistribution(partialDistribution) {
            int32_t count = 0;
            float sum = 0.0f;
            // Each occurrence counts, so a known outcome listed twice adds its probability twice
            // and takes two places of sampleSize.
            for (const auto& outcome : sample) {
                float probability = 0.0f;
                if (partialDistribution.TryGetProbability(outcome, probability)) {
                    ++count;
                    sum += probability;
                }
            }
            // With sampleSize 4 and known probabilities 0.5 and 0.2, the two others get (1 - 0.7)
            // / 2 = 0.15 each. When none is left the share is 0, which avoids a division by zero.
            const int32_t undistributed = sampleSize - count;
            undistributedOutcomeProbability =
                undistributed > 0 ? (1.0f - sum) / static_cast<float>(undistributed) : 0.0f;
            if (sum > 1.0f) {
                engine::Log::Error("Partial probability of " + QualifiedTypeName<TOutcome>() + "[" +
                                   std::to_string(sampleSize) + "] is greater than 1");
                // The share computed above can be negative here, so it is dropped; the known
                // probabilities stay as they are and still add up to more than 1.
                undistributedOutcomeProbability = 0.0f;
            }
        }

        float GetProbability(const TOutcome& outcome) const override {
            float probability = 0.0f;
            if (partialDistribution.TryGetProbability(outcome, probability)) return probability;
            return undistributedOutcomeProbability;
        }

    private:
        const IPartialDistribution<TOutcome>& partialDistribution;
        float undistributedOutcomeProbability = 0.0f;
    };

    // The sample size is the sample's count.
    template <class TOutcome, std::ranges::sized_range R>
    static std::unique_ptr<IDistribution<TOutcome>> ToDistribution(const IPartialDistribution<TOutcome>& self,
                                                                   const R& sample) {
        return ToDistribution(self, sample, static_cast<int32_t>(std::ranges::size(sample)));
    }

    template <class TOutcome, std::ranges::input_range R>
    static std::unique_ptr<IDistribution<TOutcome>> ToDistribution(const IPartialDistribution<TOutcome>& self,
                                                                   const R& sample, int32_t sampleSize) {
        return std::make_unique<PartialDistributionRefill<TOutcome>>(self, sample, sampleSize);
    }
};

}  // namespace bw
