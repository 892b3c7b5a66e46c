/*
 * Sums the ambient colour and the contribution of each listed light at a point.
 */
#include "engine/world/WorldLighting.h"

#include <algorithm>

#include "engine/world/Light.h"

namespace bw::engine {

Color WorldLighting::At(const glm::vec3& point) {
    Color sum{ambient.r, ambient.g, ambient.b, 1};
    lights.ForEach([&](Light& light) {
        const Color add = light.Contribution(point);
        sum.r += add.r;
        sum.g += add.g;
        sum.b += add.b;
    });
    // Held at 1 only after summing: ambient 0.8 plus a light of 0.5 gives 1.
    return {std::min(sum.r, 1.0f), std::min(sum.g, 1.0f), std::min(sum.b, 1.0f), 1};
}

}  // namespace bw::engine
