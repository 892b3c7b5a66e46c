#pragma once

namespace bw {

// A distribution that knows the probabilities of some outcomes only.
template <class TOutcome>
class IPartialDistribution {
public:
    virtual ~IPartialDistribution() = default;
    // True with the outcome's probability, or false with 0 for an outcome it does not know.
    virtual bool TryGetProbability(const TOutcome& outcome, float& probability) const = 0;
};

}  // namespace bw
