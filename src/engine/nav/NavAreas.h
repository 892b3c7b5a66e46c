#pragma once

#include <cstdint>

namespace bw::engine {

// Navigation areas are numbered 0..15; a query or an agent walks the areas whose bits its mask holds.
using NavAreaMask = uint32_t;

namespace NavAreas {
inline constexpr int Count = 16;
inline constexpr int Walkable = 0;
inline constexpr NavAreaMask All = 0xFFFFFFFFu;
inline constexpr NavAreaMask Mask(int area) {
    return NavAreaMask{1} << area;
}
}  // namespace NavAreas

}  // namespace bw::engine
