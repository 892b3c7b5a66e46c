#pragma once

#include <cstdint>
#include <string>

namespace bw::engine {

// A number as decimal digits: value = 0.digits x 10^scale, digits without trailing zeros.
// Zero has no digits. Used between the number types and the formatter.
struct NumberBuffer {
    std::string digits;
    int scale = 0;
    bool negative = false;
    // The significant digits the source type carries (15 for double, 7 for float, 0 for integers).
    int precision = 0;

    static NumberBuffer FromUnsigned(std::uint64_t magnitude, bool negative);
    // value must be finite.
    static NumberBuffer FromDouble(double value, int significantDigits);

    bool IsZero() const { return digits.empty(); }
    // Keeps the first `position` digits, rounding half away from zero on the next one.
    void Round(int position);
    double ToDouble() const;
};

}  // namespace bw::engine
