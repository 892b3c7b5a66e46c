#pragma once

#include <algorithm>

#include "engine/render/Color.h"

namespace bw {

// Vertex colours are 8 bits a channel: each channel clamped to 0..1 and rounded to the nearest of 256
// steps, halves to even, so that the mesh effects give the same bytes as a colour stored in a vertex.
inline float QuantizeChannel(float value) {
    // Not a number counts as 0.
    const float low = value > 0.0f ? value : 0.0f;
    const float steps = (low < 1.0f ? low : 1.0f) * 255.0f;
    // Adding and taking away 1.5 * 2^23 leaves the nearest whole number, halves to even, as the default
    // rounding mode rounds: the same as nearbyint, without a library call.
    constexpr float Whole = 12582912.0f;
    return ((steps + Whole) - Whole) / 255.0f;
}

// The four channels side by side, each as QuantizeChannel works it out (a gradient does so for every
// vertex of a mesh).
inline engine::Color QuantizeColor(const engine::Color& c) {
    using Lanes = float __attribute__((vector_size(16)));
    const Lanes zero{0, 0, 0, 0};
    const Lanes one{1, 1, 1, 1};
    Lanes v{c.r, c.g, c.b, c.a};
    v = v > zero ? v : zero;
    v = (v < one ? v : one) * 255.0f;
    constexpr float Whole = 12582912.0f;
    v = ((v + Whole) - Whole) / 255.0f;
    return {v[0], v[1], v[2], v[3]};
}

}  // namespace bw
