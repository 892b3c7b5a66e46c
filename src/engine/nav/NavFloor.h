#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/nav/NavAreas.h"

namespace bw::engine {

// One walkable floor: a simple polygon in the horizontal plane (x, z) at a height, of one area.
struct NavFloor {
    std::vector<glm::vec2> outline;
    float height = 0.0f;
    int area = NavAreas::Walkable;

    bool operator==(const NavFloor&) const = default;

    // An axis-aligned rectangle from (minX, minZ) to (maxX, maxZ).
    static NavFloor Rectangle(float minX, float minZ, float maxX, float maxZ, float height = 0.0f,
                              int area = NavAreas::Walkable) {
        return NavFloor{{{minX, minZ}, {maxX, minZ}, {maxX, maxZ}, {minX, maxZ}}, height, area};
    }
};

}  // namespace bw::engine
