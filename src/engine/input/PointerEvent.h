#pragma once

#include <glm/vec2.hpp>

namespace bw::engine {

// The one touch the mouse stands for, in output pixels (y down).
struct PointerEvent {
    glm::vec2 position{0, 0};
    glm::vec2 pressPosition{0, 0};
    glm::vec2 delta{0, 0};  // since the previous event of this touch
    bool dragging = false;
    // The taps of this touch's series: 1 for a single tap, 2 for a double tap, and so on.
    int tapCount = 1;
};

}  // namespace bw::engine
