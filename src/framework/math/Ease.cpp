/*
 * Each curve is a stateless closed formula; the two soft limits return values below the limit
 * unchanged.
 */
#include "framework/math/Ease.h"

#include <cmath>

namespace bw {

float Ease::EaseIn(float p) {
    return p * p;
}

float Ease::EaseOut(float p) {
    return -(p - 2.0f) * p;
}

float Ease::EaseInOut(float p) {
    if (p < 0.5f) return 2.0f * p * p;
    return -2.0f * p * p + 4.0f * p - 1.0f;
}

float Ease::BackOut(float t, float force) {
    return force * t * t * t + (force + 2.0f) * t - (2.0f * force + 1.0f) * t * t;
}

float Ease::ElasticOut(float t, float period, float fade) {
    constexpr float fullTurn = 6.2831855f;
    return std::exp(-t * fade) * std::sin((t - 0.25f * period) * fullTurn / period) + 1.0f;
}

float Ease::SaturateAtInfinity(float t, float farT, float farValue) {
    // Makes k / (k + farT) equal 1 - farValue: farT 10 and farValue 0.5 give k 10, and t 10 then
    // gives 1 - 10 / 20 = 0.5.
    const float k = (farT - farT * farValue) / farValue;
    return 1.0f - k / (k + t);
}

double Ease::SmoothLimitFast(double requested, double limit) {
    if (requested < limit) return requested;
    // ln((requested + 1 - limit) * e^limit), written so that a large limit cannot overflow e^limit.
    return limit + std::log(requested + 1.0 - limit);
}

double Ease::SmoothLimitSlow(double requested, double limit) {
    if (requested < limit) return requested;
    // Equals limit * (1 + ln(requested / limit)): limit 10 and requested 20 give about 16.9,
    // against 12.4 from SmoothLimitFast.
    return std::log(requested * 2.718281828459045 / limit) * limit;
}

}  // namespace bw
