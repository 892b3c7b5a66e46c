/*
 * Keeps a colour as four floats, so tints and blends are computed without rounding, and converts
 * to bytes at the edges. FromBytes and FromHex bring colours in, and R8 to A8 hand out channels
 * through the one clamping conversion, ToByte.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace bw::engine {

// A colour with straight (not premultiplied) alpha, each channel 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    // "#RRGGBB" or "#RRGGBBAA" (the hash optional); nothing when the text is not such a colour.
    static std::optional<Color> FromHex(std::string_view text);

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
    uint8_t R8() const { return ToByte(r); }
    uint8_t G8() const { return ToByte(g); }
    uint8_t B8() const { return ToByte(b); }
    uint8_t A8() const { return ToByte(a); }

    // t is not clamped: outside 0 to 1 the result runs past the end colours, and ToByte limits it
    // later.
    static Color Lerp(const Color& from, const Color& to, float t) {
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                from.a + (to.a - from.a) * t};
    }

private:
    // Clamping comes before the cast, so 1.2 becomes 255 and does not overflow. The added half
    // rounds to nearest: 0.5 gives 127.5 + 0.5 = 128.
    static uint8_t ToByte(float v) {
        const float c = v < 0 ? 0 : (v > 1 ? 1 : v);
        return static_cast<uint8_t>(c * 255.0f + 0.5f);
    }
};

}  // namespace bw::engine
