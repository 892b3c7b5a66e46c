/*
 * Computes event probabilities and draws a yes or no from them.
 */
#include "logic/location_events/EventProbability.h"

#include <algorithm>
#include <cmath>

#include "engine/text/Rounding.h"

namespace bw {

EventProbability::Wheel::Wheel(float probability)
    : outcomes{EventProbabilityInfo(1.0f - probability, false), EventProbabilityInfo(probability, true)} {}

bool EventProbability::IsProbable(float probability) {
    // The weights depend on the probability, so each draw needs a new wheel.
    wheel = std::make_unique<Wheel>(probability);
    return wheel->randomizer.Pick().Enable();
}

float EventProbability::CalculateProbability(float baseProbability, float factor) {
    const float sum = baseProbability + factor;
    return static_cast<float>(engine::Rounding::HalfToEven(static_cast<double>(sum), 2));
}

float EventProbability::Clamp(float probability) {
    // std::clamp would hand a NaN back unchanged.
    if (std::isnan(probability)) return 0.0f;
    return std::clamp(probability, 0.0f, 1.0f);
}

float EventProbability::CalculateFactor(float divisible, float divider, float coefMax) {
    // With 3 of 4 and a maximum of 0.2 the result is 0.05.
    return coefMax - divisible / divider * coefMax;
}

float EventProbability::CalculateStaffFactor(float currentCount, float maxCount, float coeffMax) {
    // Falls to 0 at half the maximum count and to -coeffMax at the full count.
    return coeffMax + currentCount / (maxCount * -0.5f) * coeffMax;
}

}  // namespace bw
