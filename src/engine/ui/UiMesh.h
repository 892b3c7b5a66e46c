#pragma once

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/render/Color.h"

namespace bw::engine {

// One corner of a UI mesh, in the element's local canvas units (y up, the pivot at the origin).
struct UiVertex {
    glm::vec3 position{0, 0, 0};
    Color color;
    glm::vec2 uv{0, 0};
};

// The mesh a graphic builds for itself, which mesh effects then change before it is drawn. Every vertex
// belongs to a triangle, so an effect that works on positions alone may walk the vertices.
struct UiMesh {
    std::vector<UiVertex> vertices;
    std::vector<int> indices;  // three per triangle

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    void AddTriangle(int a, int b, int c) { indices.insert(indices.end(), {a, b, c}); }
    // Every triangle's three corners in order, without sharing.
    std::vector<UiVertex> TriangleList() const {
        std::vector<UiVertex> list;
        list.reserve(indices.size());
        for (int i : indices) list.push_back(vertices[static_cast<size_t>(i)]);
        return list;
    }
    void SetTriangleList(const std::vector<UiVertex>& list) {
        vertices = list;
        indices.resize(list.size());
        for (size_t i = 0; i < list.size(); ++i) indices[i] = static_cast<int>(i);
    }
};

}  // namespace bw::engine
