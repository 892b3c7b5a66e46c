#pragma once

#include <cstdint>

namespace bw {

// How a listed sequence continues beyond its values.
enum class Extrapolation : int32_t {
    Clamp = 0,
    Linear = 3,
};

}  // namespace bw
