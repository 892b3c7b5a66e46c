#pragma once

#include <glm/vec3.hpp>

namespace bw {

// An axis-aligned box by its centre and size.
struct Bounds {
    glm::vec3 center{0.0f};
    glm::vec3 size{0.0f};

    glm::vec3 Extents() const { return size * 0.5f; }
};

}  // namespace bw
