#pragma once

#include <glm/vec3.hpp>

#include "engine/nav/NavMeshPart.h"
#include "engine/nav/NavObstacle.h"

namespace bw::engine {

// A box on its object that nothing walks through (a wall, a closed door, a chest), turned with the object
// about the vertical axis and scaled with it.
class NavMeshObstacle final : public NavMeshPart<NavObstacle> {
public:
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};

    NavObstacle WorldPart() const override;
    void Fields(FieldVisitor& v) override;
};

}  // namespace bw::engine
