#include "engine/nav/NavMeshSurface.h"

#include <glm/mat4x4.hpp>

#include "engine/reflect/VectorField.h"

namespace bw::engine {

void NavMeshSurface::Fields(FieldVisitor& v) {
    v("Outline", outline);
    v("Size", size);
    v("Area", area);
}

NavFloor NavMeshSurface::WorldPart() const {
    const Transform& transform = Object().GetTransform();
    std::vector<glm::vec2> local = outline;
    if (local.empty()) {
        const glm::vec2 h = size * 0.5f;
        local = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
    }
    const glm::mat4 toWorld = transform.LocalToWorld();
    NavFloor floor;
    floor.area = area;
    floor.height = transform.Position().y;
    for (const glm::vec2& p : local) {
        const glm::vec4 world = toWorld * glm::vec4(p.x, 0.0f, p.y, 1.0f);
        floor.outline.emplace_back(world.x, world.z);
    }
    return floor;
}

}  // namespace bw::engine
