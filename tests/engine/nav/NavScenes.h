#pragma once

#include <memory>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/nav/NavMesh.h"

namespace bw::engine::test {

// Small scenes for the navigation tests, built in code.
struct NavScenes {
    // A 20 x 10 room with a wall across x = 10 from z = 0 to z = 7: the way from left to right goes round
    // the wall's end.
    static constexpr glm::vec2 WallMin{9.75f, 0.0f};
    static constexpr glm::vec2 WallMax{10.25f, 7.0f};

    static std::unique_ptr<NavMesh> WallRoom() {
        auto mesh = std::make_unique<NavMesh>();
        mesh->AddFloor(NavFloor::Rectangle(0, 0, 20, 10));
        mesh->AddObstacle(NavObstacle{{10.0f, 1.0f, 3.5f}, {0.25f, 1.0f, 3.5f}, 0.0f});
        mesh->Build();
        return mesh;
    }

    // Two rooms (0..10 and 20..30 along x) with nothing between them.
    static std::unique_ptr<NavMesh> TwoIslands() {
        auto mesh = std::make_unique<NavMesh>();
        mesh->AddFloor(NavFloor::Rectangle(0, 0, 10, 10));
        mesh->AddFloor(NavFloor::Rectangle(20, 0, 30, 10));
        mesh->Build();
        return mesh;
    }

    // Two rooms joined by a 2-wide doorway at x 10..12, z 4..6; returns the doorway's floor id through
    // `doorway` so a test can close it with an obstacle.
    static std::unique_ptr<NavMesh> RoomsWithDoor() {
        auto mesh = std::make_unique<NavMesh>();
        mesh->AddFloor(NavFloor::Rectangle(0, 0, 10, 10));
        mesh->AddFloor(NavFloor::Rectangle(9.9f, 4, 12.1f, 6));
        mesh->AddFloor(NavFloor::Rectangle(12, 0, 22, 10));
        mesh->Build();
        return mesh;
    }
    static constexpr NavObstacle ClosedDoor{{11.0f, 1.0f, 5.0f}, {0.2f, 1.0f, 1.2f}, 0.0f};

    // A corridor 30 long and 6 wide (z 0..6) that opens into a 14 x 16 hall at its far end.
    static std::unique_ptr<NavMesh> Corridor() {
        auto mesh = std::make_unique<NavMesh>();
        mesh->AddFloor(NavFloor::Rectangle(0, 0, 30.1f, 6));
        mesh->AddFloor(NavFloor::Rectangle(30, -5, 44, 11));
        mesh->Build();
        return mesh;
    }
};

}  // namespace bw::engine::test
