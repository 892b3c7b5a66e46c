#pragma once

#include <numbers>

#include "engine/render/RectF.h"

namespace bw {

struct Const {
    // The largest integer a float holds exactly (2^24).
    static constexpr float MaxFloatInteger = 16777216.0f;
    static constexpr float Huge = 4096.0f;
    static constexpr float Tiny = 1.0f / 4096.0f;
    static constexpr float PiHalf = std::numbers::pi_v<float> / 2.0f;
    static constexpr float PiDouble = std::numbers::pi_v<float> * 2.0f;
    static constexpr float Sqrt2 = std::numbers::sqrt2_v<float>;
    static constexpr float Golden = 1.618034f;
    static constexpr float GoldenInv = 0.618034f;
    static constexpr float GoldenInvSq = 0.381966f;
    // From (0, 0) to (1, 1): the whole of a texture or a parent rectangle in normalized coordinates.
    static constexpr engine::RectF UnitRect{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace bw
