/*
 * Keeps only the target and the growing share; the fog colour itself comes in and goes out with
 * each step.
 */
#include "minigame/FogBlend.h"

#include <algorithm>

namespace bw::minigame {

engine::Color FogBlend::Step(const engine::Color& current, float deltaGameSeconds, bool& done) {
    done = current == target;
    if (done) return current;
    // Frames of 0.1 s give shares of 0.2, 0.4 and 0.6, each of the gap still left, so 0.8 * 0.6 *
    // 0.4 = 0.192 of it remains after three.
    t += 2 * deltaGameSeconds;
    const float share = std::clamp(t, 0.0f, 1.0f);
    const engine::Color next = share >= 1 ? target
                                          : engine::Color{current.r + (target.r - current.r) * share,
                                                          current.g + (target.g - current.g) * share,
                                                          current.b + (target.b - current.b) * share,
                                                          current.a + (target.a - current.a) * share};
    done = next == target;
    return next;
}

}  // namespace bw::minigame
