#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace bw {

class VectorExtension {
public:
    // The floor-plane part (x, z) of a position.
    static glm::vec2 GetXZ(const glm::vec3& src) { return {src.x, src.z}; }
};

}  // namespace bw
