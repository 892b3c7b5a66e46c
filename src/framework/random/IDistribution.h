/*
 * Lets callers ask for an outcome's probability without knowing its source.
 */
#pragma once

namespace bw {

template <class TOutcome>
class IDistribution {
public:
    virtual ~IDistribution() = default;
    virtual float GetProbability(const TOutcome& outcome) const = 0;
};

}  // namespace bw
