#pragma once

#include "framework/random/IProbable.h"

namespace bw {

// One outcome of the yes-or-no draw of a location event: whether the event strikes, with its probability.
class EventProbabilityInfo final : public IProbable {
public:
    EventProbabilityInfo() = default;
    EventProbabilityInfo(float probability, bool enable) : probability(probability), enable(enable) {}

    float Probability() const override { return probability; }
    bool Enable() const { return enable; }
    bool operator==(const EventProbabilityInfo& other) const {
        return probability == other.probability && enable == other.enable;
    }

private:
    float probability = 0;
    bool enable = false;
};

}  // namespace bw
