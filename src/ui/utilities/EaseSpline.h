#pragma once

#include "engine/tween/Ease.h"

namespace bw {

// A custom easing curve: the cubic Bézier of four control values over the tween's time. Both presets
// begin and end at 0, so a value eased by them moves out and comes back.
struct EaseSpline {
    float start = 0;
    float startOut = 0;
    float finishIn = 0;
    float finish = 0;

    // One full wave: up to 1, down to -1, back to 0.
    static const EaseSpline SineLoop;
    // 4t(1 - t): up to 1 at half time and back to 0.
    static const EaseSpline JumpAndReturn;

    EaseSpline() = default;
    EaseSpline(float start, float startOut, float finishIn, float finish)
        : start(start), startOut(startOut), finishIn(finishIn), finish(finish) {}

    // The tween system's custom ease; amplitude and period do not count.
    float Evaluate(float time, float duration, float amplitude = 0, float period = 0) const;
    engine::EaseFunction Function() const;
};

}  // namespace bw
