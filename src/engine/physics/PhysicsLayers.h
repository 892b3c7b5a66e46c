#pragma once

#include <cstdint>

namespace bw::engine {

// Colliders sit on one of 32 layers; queries and colliders select the layers they meet by a mask.
using PhysicsLayerMask = uint32_t;

namespace PhysicsLayers {
inline constexpr int Count = 32;
inline constexpr PhysicsLayerMask All = 0xFFFFFFFFu;
inline constexpr PhysicsLayerMask Mask(int layer) {
    return PhysicsLayerMask{1} << layer;
}
}  // namespace PhysicsLayers

}  // namespace bw::engine
