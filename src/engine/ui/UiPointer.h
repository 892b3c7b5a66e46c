#pragma once

#include <glm/vec2.hpp>

namespace bw::engine {

// A pointer event as the UI sees it: positions in screen pixels (y down) and in canvas units (y up).
struct UiPointer {
    glm::vec2 screen{0, 0};
    glm::vec2 canvas{0, 0};
    glm::vec2 canvasDelta{0, 0};
    // The clicks of the touch's quick series: 1 for a single click, 2 for a double click.
    int clickCount = 1;
};

}  // namespace bw::engine
