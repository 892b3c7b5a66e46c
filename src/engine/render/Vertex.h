#pragma once

#include <glm/vec2.hpp>

#include "engine/render/Color.h"

namespace bw::engine {

// One corner of a triangle mesh, in screen pixels; uv in 0..1 of the texture when the mesh has one.
struct Vertex {
    glm::vec2 position;
    Color color;
    glm::vec2 uv{0, 0};
};

}  // namespace bw::engine
