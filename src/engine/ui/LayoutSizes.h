#pragma once

#include <glm/vec2.hpp>

namespace bw::engine {

// What an element asks of a layout on each axis: at least min, ideally preferred, and a share of the
// space left over in proportion to flexible.
struct LayoutSizes {
    glm::vec2 min{0, 0};
    glm::vec2 preferred{0, 0};
    glm::vec2 flexible{0, 0};
};

}  // namespace bw::engine
