#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/render/RectF.h"
#include "engine/world/Bounds.h"

namespace bw::engine {

// How the 3D world lies on the screen: y is height and x, z the floor. The world camera looks at the
// plane of (x, z + y): floor depth runs up the screen and height lifts a thing further up. What stands
// further back (greater z) is drawn first; at the same depth, the lower thing first.
namespace WorldProjection {

inline glm::vec2 ToPlane(const glm::vec3& world) {
    return {world.x, world.z + world.y};
}

// The part of the camera's plane a box covers.
inline RectF PlaneRect(const Bounds& bounds) {
    const glm::vec3 min = bounds.Min();
    const glm::vec3 max = bounds.Max();
    return RectF::FromMinMax({min.x, min.z + min.y}, {max.x, max.z + max.y});
}

}  // namespace WorldProjection

}  // namespace bw::engine
