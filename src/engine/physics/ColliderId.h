#pragma once

#include <cstdint>

namespace bw::engine {

// A collider of a PhysicsWorld; ids are never reused, 0 is none.
using ColliderId = uint32_t;

}  // namespace bw::engine
