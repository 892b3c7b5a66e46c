#pragma once

#include <algorithm>
#include <cmath>

#include "engine/render/Color.h"

namespace bw {

// Vertex colours are 8 bits a channel: each channel clamped to 0..1 and rounded to the nearest of 256
// steps, halves to even, so that the mesh effects give the same bytes as a colour stored in a vertex.
inline float QuantizeChannel(float value) {
    const float clamped = std::clamp(value, 0.0f, 1.0f);
    return static_cast<float>(std::nearbyint(clamped * 255.0f)) / 255.0f;
}

inline engine::Color QuantizeColor(const engine::Color& c) {
    return {QuantizeChannel(c.r), QuantizeChannel(c.g), QuantizeChannel(c.b), QuantizeChannel(c.a)};
}

}  // namespace bw
