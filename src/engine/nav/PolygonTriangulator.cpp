/*
 * Cuts a polygon into triangles by walking a ring of corner indices and clipping a corner whenever
 * it forms an ear. Triangulate takes the winding from the signed area and reverses a clockwise
 * ring, since the ear test and the inside test both read a positive Cross as a left turn. Each
 * clipped ear shortens the ring by one, until three corners are left as the last triangle.
 */
#include "engine/nav/PolygonTriangulator.h"

#include <algorithm>
#include <numeric>

namespace bw::engine {

namespace {

float Cross(glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

float SignedArea(const std::vector<glm::vec2>& outline) {
    float area = 0.0f;
    for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        area += outline[j].x * outline[i].y - outline[i].x * outline[j].y;
    }
    return area * 0.5f;
}

bool InsideTriangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

}  // namespace

std::vector<std::array<int, 3>> PolygonTriangulator::Triangulate(const std::vector<glm::vec2>& outline) {
    std::vector<std::array<int, 3>> triangles;
    if (outline.size() < 3) return triangles;
    const float area = SignedArea(outline);
    if (area == 0.0f) return triangles;

    // Work on a counter-clockwise ring of indices.
    std::vector<int> ring(outline.size());
    std::iota(ring.begin(), ring.end(), 0);
    if (area < 0.0f) std::reverse(ring.begin(), ring.end());

    // At most n * n rounds: when no corner passes the ear test, the loop still ends and the
    // triangles found so far are returned.
    size_t guard = ring.size() * ring.size();
    size_t i = 0;
    while (ring.size() > 3 && guard-- > 0) {
        const size_t n = ring.size();
        const int prev = ring[(i + n - 1) % n];
        const int cur = ring[i % n];
        const int next = ring[(i + 1) % n];
        const glm::vec2 a = outline[prev], b = outline[cur], c = outline[next];
        bool isEar = Cross(a, b, c) > 0.0f;
        for (size_t k = 0; isEar && k < n; ++k) {
            const int other = ring[k];
            if (other == prev || other == cur || other == next) continue;
            if (InsideTriangle(outline[other], a, b, c)) isEar = false;
        }
        if (isEar) {
            // In a counter-clockwise square 0, 1, 2, 3 the first ear is {3, 0, 1}; the ring left
            // over gives {1, 2, 3}.
            triangles.push_back({prev, cur, next});
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i % n));
        } else {
            ++i;
        }
    }
    if (ring.size() == 3) triangles.push_back({ring[0], ring[1], ring[2]});
    return triangles;
}

}  // namespace bw::engine
