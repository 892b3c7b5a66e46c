#pragma once

#include <glm/vec3.hpp>

namespace bw::engine {

// A box that nothing walks through (a wall, a closed door, a chest): it cuts its footprint, widened by
// the agent radius, out of every floor it stands on.
struct NavObstacle {
    glm::vec3 center{0.0f};
    glm::vec3 halfExtents{0.5f};
    // Rotation about the vertical axis.
    float yawDegrees = 0.0f;

    bool operator==(const NavObstacle&) const = default;
};

}  // namespace bw::engine
