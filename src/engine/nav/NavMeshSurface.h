#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/nav/NavFloor.h"
#include "engine/nav/NavMeshPart.h"

namespace bw::engine {

// A walkable floor of its object: an outline of points in the object's horizontal plane (x, z), or,
// without one, a rectangle of the given size centred on the object; of one area.
class NavMeshSurface final : public NavMeshPart<NavFloor> {
public:
    std::vector<glm::vec2> outline;
    glm::vec2 size{0.0f, 0.0f};
    int area = NavAreas::Walkable;

    NavFloor WorldPart() const override;
    void Fields(FieldVisitor& v) override;
};

}  // namespace bw::engine
