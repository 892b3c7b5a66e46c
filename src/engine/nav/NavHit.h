#pragma once

#include <glm/vec3.hpp>

namespace bw::engine {

// A point found on the navigation mesh.
struct NavHit {
    glm::vec3 position{0.0f};
    float distance = 0.0f;
    int area = 0;
};

// What a ray cast along the mesh met: `hit` tells whether an edge of the walkable surface stopped it
// before its end; `position` is where it stopped (its end when nothing stopped it).
struct NavRaycastHit {
    bool hit = false;
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
};

}  // namespace bw::engine
