/*
 * Turns a floor component into a flat world-space outline for the navigation mesh, using either
 * its own points or a rectangle made from its size.
 */
#include "engine/nav/NavMeshSurface.h"

#include <array>
#include <span>

#include <glm/mat4x4.hpp>

#include "engine/reflect/VectorField.h"

namespace bw::engine {

void NavMeshSurface::Fields(FieldVisitor& v) {
    v("Outline", outline);
    v("Size", size);
    v("Area", area);
}

NavFloor NavMeshSurface::WorldPart() const {
    // Asked for every frame (to see whether the floor moved): it copies nothing it does not return.
    const Transform& transform = Object().GetTransform();
    const glm::vec2 h = size * 0.5f;
    // A size of (4, 2) gives corners from (-2, -1) round to (-2, 1).
    const std::array<glm::vec2, 4> rectangle{{{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}}};
    const std::span<const glm::vec2> local =
        outline.empty() ? std::span<const glm::vec2>(rectangle) : std::span<const glm::vec2>(outline);
    const glm::mat4& toWorld = transform.LocalToWorld();
    NavFloor floor;
    floor.area = area;
    // The floor is level at the object's height; the loop below keeps only world x and z, so a
    // tilt does not slope it.
    floor.height = transform.Position().y;
    floor.outline.reserve(local.size());
    for (const glm::vec2& p : local) {
        const glm::vec4 world = toWorld * glm::vec4(p.x, 0.0f, p.y, 1.0f);
        floor.outline.emplace_back(world.x, world.z);
    }
    return floor;
}

}  // namespace bw::engine
