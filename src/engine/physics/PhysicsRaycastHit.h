/*
 * Plain result that PhysicsWorld::Raycast fills in for the nearest collider it strikes.
 */
#pragma once

#include <glm/vec2.hpp>

#include "engine/physics/ColliderId.h"

namespace bw::engine {

struct PhysicsRaycastHit {
    ColliderId collider = 0;
    glm::vec2 point{0.0f};
    glm::vec2 normal{0.0f};
    float distance = 0.0f;
};

}  // namespace bw::engine
