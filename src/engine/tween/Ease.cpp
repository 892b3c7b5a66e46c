/*
 * Turns linear progress into eased progress, one formula per curve, without keeping any state.
 * Evaluate picks the formula; the bounce and elastic families share a helper each, and their Out
 * and InOut forms come from mirroring (1 - f(1 - t)) or from joining two half-size copies at t =
 * 0.5.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace bw::engine::Easing {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

// Four parabolas of the same steepness, each shifted so that its lowest point lies mid-arc. The
// added constants are those low points, and neighbouring arcs meet at 1. At t = 1 the last one
// gives 0.015625 + 0.984375 = 1.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float Elastic(float t, float amplitude, float period) {
    // In-elastic: a growing oscillation that ends at 1.
    if (t <= 0) return 0;
    // The formula only comes near 0 at the start, so both ends are pinned to exact values.
    if (t >= 1) return 1;
    if (period == 0) period = 0.3f;
    float s;
    // asin(1 / amplitude) has no real result below 1, so smaller amplitudes are raised to 1. A
    // quarter period is what the other branch would give for exactly 1. Either way s shifts the
    // wave so that it reaches 1 at t = 1.
    if (amplitude < 1) {
        amplitude = 1;
        s = period / 4;
    } else {
        s = period / (2 * Pi) * std::asin(1 / amplitude);
    }
    const float u = t - 1;
    return -(amplitude * std::pow(2.0f, 10 * u) * std::sin((u - s) * (2 * Pi) / period));
}

}  // namespace

// Does not clamp t, and the circular curves need it within 0..1 to keep their square roots real.
// Only the Elastic and Back curves read s, and only Elastic reads period.
float Evaluate(Ease ease, float t, float overshootOrAmplitude, float period) {
    const float s = overshootOrAmplitude;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * Pi / 2);
        case Ease::OutSine:
            return std::sin(t * Pi / 2);
        case Ease::InOutSine:
            return -0.5f * (std::cos(Pi * t) - 1);
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2 - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1 + std::pow(t - 1, 3.0f);
        case Ease::InOutCubic:
            return t < 0.5f ? 4 * t * t * t : 1 + std::pow(2 * t - 2, 3.0f) / 2;
        case Ease::InQuart:
            return std::pow(t, 4.0f);
        case Ease::OutQuart:
            return 1 - std::pow(t - 1, 4.0f);
        case Ease::InOutQuart:
            return t < 0.5f ? 8 * std::pow(t, 4.0f) : 1 - std::pow(2 * t - 2, 4.0f) / 2;
        case Ease::InQuint:
            return std::pow(t, 5.0f);
        case Ease::OutQuint:
            return 1 + std::pow(t - 1, 5.0f);
        case Ease::InOutQuint:
            return t < 0.5f ? 16 * std::pow(t, 5.0f) : 1 + std::pow(2 * t - 2, 5.0f) / 2;
        case Ease::InExpo:
            // The power is still 2^-10 at t = 0, so the start is set to 0 outright. OutExpo does
            // the same for its end.
            return t <= 0 ? 0 : std::pow(2.0f, 10 * (t - 1));
        case Ease::OutExpo:
            return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            if (t <= 0) return 0;
            if (t >= 1) return 1;
            return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
        case Ease::InCirc:
            return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc:
            return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                            : (std::sqrt(1 - std::pow(-2 * t + 2, 2.0f)) + 1) / 2;
        case Ease::InElastic:
            // The default overshoot is meant for Back, so here it stands for amplitude 1. Passing
            // that same number on purpose has the same effect.
            return Elastic(t, s == DefaultOvershoot ? 1 : s, period);
        case Ease::OutElastic:
            return 1 - Elastic(1 - t, s == DefaultOvershoot ? 1 : s, period);
        case Ease::InOutElastic: {
            const float a = s == DefaultOvershoot ? 1 : s;
            // Zero has to be replaced here, or Elastic would put in its own 0.3.
            const float p = period == 0 ? 0.45f : period;
            return t < 0.5f ? Elastic(2 * t, a, p) / 2 : 1 - Elastic(2 - 2 * t, a, p) / 2;
        }
        case Ease::InBack:
            // Negative until t passes s / (s + 1), about 0.63 for the default; at t = 0.5 it is
            // about -0.088.
            return t * t * ((s + 1) * t - s);
        case Ease::OutBack: {
            const float u = t - 1;
            return u * u * ((s + 1) * u + s) + 1;
        }
        case Ease::InOutBack: {
            const float k = s * 1.525f;
            if (t < 0.5f) return (std::pow(2 * t, 2.0f) * ((k + 1) * 2 * t - k)) / 2;
            return (std::pow(2 * t - 2, 2.0f) * ((k + 1) * (t * 2 - 2) + k) + 2) / 2;
        }
        case Ease::InBounce:
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    // Reached only by a value that is no enumerator, which then runs as linear.
    return t;
}

}  // namespace bw::engine::Easing
