/*
 * Copies out, measures and resets the corners of a computed path.
 */
#include "engine/nav/NavPath.h"

#include <algorithm>

#include <glm/geometric.hpp>

namespace bw::engine {

size_t NavPath::GetCorners(std::span<glm::vec3> out) const {
    const size_t count = std::min(out.size(), corners.size());
    std::copy_n(corners.begin(), count, out.begin());
    return count;
}

// The loop starts at the second corner, so a path with no corner or one has length 0.
float NavPath::Length() const {
    float length = 0.0f;
    for (size_t i = 1; i < corners.size(); ++i) length += glm::distance(corners[i - 1], corners[i]);
    return length;
}

void NavPath::Clear() {
    status = NavPathStatus::Invalid;
    corners.clear();
    polygons.clear();
    meshVersion = 0;
}

}  // namespace bw::engine
