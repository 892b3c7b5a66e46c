/*
 * Computes a world box around a transformed local one by taking the largest reach of its corners
 * on each axis.
 */
#include "framework/scene_tools/TransformExtensions.h"

#include <cmath>

#include <glm/mat4x4.hpp>

namespace bw {

Bounds TransformExtensions::TransformBounds(const engine::Transform& localSpace, const Bounds& localBounds) {
    const glm::mat4 toWorld = localSpace.LocalToWorld();
    const glm::vec3 s = localBounds.size;
    glm::vec3 size(0.0f);
    for (int x = -1; x <= 1; x += 2) {
        for (int y = -1; y <= 1; y += 2) {
            for (int z = -1; z <= 1; z += 2) {
                // With w = 0 the translation drops out. Using the full size, not half, makes the
                // maximum a full size too: (2, 4, 6) turned 90 degrees about z gives (4, 2, 6).
                const glm::vec3 corner = glm::vec3(toWorld * glm::vec4(s.x * x, s.y * y, s.z * z, 0.0f));
                size = glm::max(size, glm::abs(corner));
            }
        }
    }
    return {glm::vec3(toWorld * glm::vec4(localBounds.center, 1.0f)), size};
}

}  // namespace bw
