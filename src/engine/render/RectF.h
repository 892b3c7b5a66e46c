#pragma once

#include <algorithm>

#include <glm/common.hpp>
#include <glm/vec2.hpp>

namespace bw::engine {

// An axis-aligned rectangle: a corner (x, y) and a size. Which corner depends on the space: screen pixels
// have y down and (x, y) at the top left; UI canvas space has y up and (x, y) at the bottom left.
struct RectF {
    float x = 0, y = 0, w = 0, h = 0;

    float XMin() const { return x; }
    float YMin() const { return y; }
    float XMax() const { return x + w; }
    float YMax() const { return y + h; }
    glm::vec2 Min() const { return {x, y}; }
    glm::vec2 Max() const { return {x + w, y + h}; }
    glm::vec2 Size() const { return {w, h}; }
    glm::vec2 Center() const { return {x + w * 0.5f, y + h * 0.5f}; }

    static RectF FromMinMax(glm::vec2 min, glm::vec2 max) {
        return {min.x, min.y, max.x - min.x, max.y - min.y};
    }

    bool Contains(glm::vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
    // Shares interior area; rectangles that only touch along an edge do not overlap.
    bool Overlaps(const RectF& o) const {
        return x < o.XMax() && o.x < XMax() && y < o.YMax() && o.y < YMax();
    }
    RectF Intersect(const RectF& o) const {
        const glm::vec2 mn{std::max(x, o.x), std::max(y, o.y)};
        const glm::vec2 mx{std::min(XMax(), o.XMax()), std::min(YMax(), o.YMax())};
        return FromMinMax(mn, glm::max(mn, mx));
    }
    bool operator==(const RectF&) const = default;
};

}  // namespace bw::engine
