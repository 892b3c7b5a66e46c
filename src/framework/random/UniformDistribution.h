#pragma once

#include <cstdint>

#include "framework/random/IDistribution.h"

namespace bw {

// The same probability, 1 / sampleSize, for every outcome.
template <class TOutcome>
class UniformDistribution final : public IDistribution<TOutcome> {
public:
    explicit UniformDistribution(int32_t sampleSize) : sampleSize(sampleSize) {}

    float GetProbability(const TOutcome&) const override { return 1.0f / static_cast<float>(sampleSize); }

private:
    int32_t sampleSize;
};

}  // namespace bw
