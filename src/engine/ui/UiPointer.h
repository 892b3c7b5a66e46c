#pragma once

#include <glm/vec2.hpp>

namespace bw::engine {

// A pointer event as the UI sees it: positions in screen pixels (y down) and in canvas units (y up).
struct UiPointer {
    glm::vec2 screen{0, 0};
    glm::vec2 canvas{0, 0};
    glm::vec2 canvasDelta{0, 0};
};

}  // namespace bw::engine
