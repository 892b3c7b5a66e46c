/*
 * Evaluates a cubic Bézier easing by repeated linear interpolation and wraps it as a function for
 * tweens.
 */
#include "ui/utilities/EaseSpline.h"

#include <cmath>

namespace bw {
namespace {

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

}  // namespace

const EaseSpline EaseSpline::SineLoop{0, 2 * std::sqrt(3.0f), -2 * std::sqrt(3.0f), 0};
const EaseSpline EaseSpline::JumpAndReturn{0, 4.0f / 3, 4.0f / 3, 0};

float EaseSpline::Evaluate(float time, float duration, float, float) const {
    // A zero duration counts as finished and gives the final value, avoiding a division by zero.
    const float t = duration != 0 ? time / duration : 1.0f;
    const float a = Lerp(start, startOut, t);
    const float b = Lerp(startOut, finishIn, t);
    const float c = Lerp(finishIn, finish, t);
    return Lerp(Lerp(a, b, t), Lerp(b, c, t), t);
}

engine::EaseFunction EaseSpline::Function() const {
    // Copied into the lambda, so the function may outlive this object.
    const EaseSpline curve = *this;
    return [curve](float time, float duration, float amplitude, float period) {
        return curve.Evaluate(time, duration, amplitude, period);
    };
}

}  // namespace bw
