#pragma once

#include <array>
#include <cstddef>

#include <glm/vec3.hpp>

#include "engine/physics/Collider.h"
#include "engine/physics/ScenePhysics.h"

namespace bw::minigame {

// The colliders of the object's scene that overlap a circle on the floor (a sphere on the floor plane),
// at most N of them, nearest first as the physics returns them; entries past the count are empty.
template <size_t N>
struct FloorQuery {
    std::array<engine::Collider*, N> found{};
    std::array<bool, N> trigger{};

    static FloorQuery Circle(const engine::SceneObject& object, glm::vec3 center, float radius,
                             engine::PhysicsLayerMask mask) {
        FloorQuery query;
        engine::ScenePhysics& physics = engine::ScenePhysics::Of(object);
        std::array<engine::ColliderId, N> ids{};
        const size_t count = physics.World().OverlapCircle({center.x, center.z}, radius, mask, ids);
        query.Fill(physics, ids, count);
        return query;
    }

    static FloorQuery Box(const engine::SceneObject& object, glm::vec3 center, glm::vec3 halfExtents,
                          engine::PhysicsLayerMask mask) {
        FloorQuery query;
        engine::ScenePhysics& physics = engine::ScenePhysics::Of(object);
        std::array<engine::ColliderId, N> ids{};
        const size_t count =
            physics.World().OverlapBox({center.x, center.z}, {halfExtents.x, halfExtents.z}, 0, mask, ids);
        query.Fill(physics, ids, count);
        return query;
    }

private:
    void Fill(engine::ScenePhysics& physics, const std::array<engine::ColliderId, N>& ids, size_t count) {
        for (size_t i = 0; i < count && i < N; ++i) {
            found[i] = physics.ColliderOf(ids[i]);
            trigger[i] = physics.World().IsTrigger(ids[i]);
        }
    }
};

}  // namespace bw::minigame
