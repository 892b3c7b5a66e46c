#pragma once

#include <limits>
#include <vector>

#include "engine/core/Random.h"
#include "engine/log/Log.h"
#include "framework/infos/QualifiedTypeName.h"
#include "framework/random/IDistribution.h"

namespace bw {

// Picks one outcome of a sample with a single random number, like a roulette wheel. The sample and the
// distribution are referred to, not copied, so later changes to the sample show in later picks; both
// must outlive the randomizer.
template <class TOutcome>
class Randomizer {
public:
    Randomizer(const std::vector<TOutcome>& sample, const IDistribution<TOutcome>& distribution)
        : sample(sample), distribution(distribution) {}

    // Spins with a number drawn from the engine's shared generator, uniform in [0, 1] with both ends.
    TOutcome Pick() const { return PickAt(engine::Random::Value()); }

    // The outcome at roulette position r: the first whose probability exceeds what is left of r after
    // the outcomes before it. When the probabilities do not reach r, the error is logged and the most
    // probable outcome is returned.
    TOutcome PickAt(float r) const {
        for (const auto& outcome : sample) {
            const float p = distribution.GetProbability(outcome);
            if (r < p) return outcome;
            r -= p;
        }
        engine::Log::Error("Total probability of all " + QualifiedTypeName<TOutcome>() +
                           "[] is not normalized");
        return MostProbable();
    }

private:
    // The first of the most probable outcomes; the empty value for an empty sample.
    TOutcome MostProbable() const {
        TOutcome best{};
        float bestProbability = std::numeric_limits<float>::lowest();
        for (const auto& outcome : sample) {
            const float p = distribution.GetProbability(outcome);
            if (p > bestProbability) {
                best = outcome;
                bestProbability = p;
            }
        }
        return best;
    }

    const std::vector<TOutcome>& sample;
    const IDistribution<TOutcome>& distribution;
};

}  // namespace bw
