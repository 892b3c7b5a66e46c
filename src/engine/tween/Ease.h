#pragma once

#include <functional>

namespace bw::engine {

// The usual easing curves: progress 0..1 in, eased progress out (which may leave 0..1 for Back and Elastic).
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

// A custom curve with the tween system's signature: elapsed time, duration, overshoot or amplitude, period.
using EaseFunction =
    std::function<float(float time, float duration, float overshootOrAmplitude, float period)>;

namespace Easing {
inline constexpr float DefaultOvershoot = 1.70158f;
// Eased progress at t (0..1).
float Evaluate(Ease ease, float t, float overshootOrAmplitude = DefaultOvershoot, float period = 0);
}  // namespace Easing

}  // namespace bw::engine
