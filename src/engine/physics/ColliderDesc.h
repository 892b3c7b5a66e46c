#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

#include "engine/physics/PhysicsLayers.h"

namespace bw::engine {

// Positions in the floor plane: x is the world's x, y the world's z.
struct ColliderShape {
    enum class Kind { Box, Circle };
    Kind kind = Kind::Box;
    glm::vec2 halfExtents{0.5f};
    float radius = 0.5f;
    // Centre of the shape relative to its collider's position, turned with it.
    glm::vec2 offset{0.0f};

    static ColliderShape Box(glm::vec2 halfExtents, glm::vec2 offset = {}) {
        return {Kind::Box, halfExtents, 0.0f, offset};
    }
    static ColliderShape Circle(float radius, glm::vec2 offset = {}) {
        return {Kind::Circle, {}, radius, offset};
    }
};

// Static colliders never move; kinematic ones are moved by their owner (SetTransform); dynamic ones are
// moved by the simulation (impulses, velocity, collisions with solid colliders).
enum class BodyKind { Static, Kinematic, Dynamic };

struct ColliderDesc {
    ColliderShape shape;
    glm::vec2 position{0.0f};
    // Radians, counter-clockwise in the floor plane.
    float angle = 0.0f;
    int layer = 0;
    // The layers this collider meets; a pair meets when each one's mask holds the other's layer.
    PhysicsLayerMask mask = PhysicsLayers::All;
    // A trigger reports what enters and leaves it and stops nothing.
    bool isTrigger = false;
    BodyKind body = BodyKind::Kinematic;
    float density = 1.0f;
    // The owner's own value (a scene object's handle), handed back with the collider.
    uint64_t userData = 0;
};

}  // namespace bw::engine
