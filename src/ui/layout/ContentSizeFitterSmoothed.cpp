#include "ui/layout/ContentSizeFitterSmoothed.h"

#include <cmath>

namespace bw {

float ContentSizeFitterSmoothed::Fit(int axis, float current, float target,
                                     const engine::UiContext& context) {
    // The second layout pass of a frame goes on from where the first left the size.
    if (steppedIn[axis] == context.frame) {
        approaching[axis] = current != target;
        return current;
    }
    steppedIn[axis] = context.frame;
    const float step = (target - current) * static_cast<float>(context.unscaledDelta) * Rate;
    const bool arrived = std::abs(step) < SnapStep;
    approaching[axis] = !arrived;
    return arrived ? target : current + step;
}

// Still approaching: the next layout pass goes on.
bool ContentSizeFitterSmoothed::TakeLayoutChange() {
    const bool fields = ContentSizeFitter::TakeLayoutChange();
    return fields || approaching[0] || approaching[1];
}

}  // namespace bw
