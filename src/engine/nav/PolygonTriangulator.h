#pragma once

#include <array>
#include <vector>

#include <glm/vec2.hpp>

namespace bw::engine {

// Splits a simple polygon (either winding, no self-intersections) into triangles by ear clipping.
class PolygonTriangulator {
public:
    // Triangles as index triples into `outline`, each wound counter-clockwise in (x, y). A polygon with
    // fewer than three corners, or none of any area, gives none.
    static std::vector<std::array<int, 3>> Triangulate(const std::vector<glm::vec2>& outline);
};

}  // namespace bw::engine
