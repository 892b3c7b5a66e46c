/*
 * Converts binary numbers to decimal digits and back, and rounds in decimal. Building and rounding
 * end in TrimTrailingZeros, so zero has a single form there: no digits, scale 0 and no sign.
 */
#include "engine/text/NumberBuffer.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace bw::engine {

namespace {

void TrimTrailingZeros(NumberBuffer& number) {
    while (!number.digits.empty() && number.digits.back() == '0') number.digits.pop_back();
    // A value that loses all its digits loses its sign too: -0.4 rounded at position 0 becomes
    // plain zero.
    if (number.digits.empty()) {
        number.scale = 0;
        number.negative = false;
    }
}

}  // namespace

NumberBuffer NumberBuffer::FromUnsigned(std::uint64_t magnitude, bool negative) {
    NumberBuffer number;
    number.digits = std::to_string(magnitude);
    // The scale is taken before the zeros are trimmed: 1200 ends as digits "12" with scale 4.
    number.scale = static_cast<int>(number.digits.size());
    number.negative = negative;
    if (magnitude == 0) number.digits.clear();
    TrimTrailingZeros(number);
    return number;
}

NumberBuffer NumberBuffer::FromDouble(double value, int significantDigits) {
    NumberBuffer number;
    number.precision = significantDigits;
    if (value == 0.0) return number;
    number.negative = std::signbit(value);
    char text[64];
    const auto result = std::to_chars(text, text + sizeof(text), std::fabs(value),
                                      std::chars_format::scientific, significantDigits - 1);
    const std::string_view written(text, static_cast<std::size_t>(result.ptr - text));
    const std::size_t exponentAt = written.find('e');
    for (char c : written.substr(0, exponentAt))
        if (c != '.') number.digits += c;
    // Scientific form has one digit before the point and the buffer has none, hence the + 1:
    // 1.25e+02 gives digits "125" and scale 3.
    number.scale = std::atoi(std::string(written.substr(exponentAt + 1)).c_str()) + 1;
    TrimTrailingZeros(number);
    return number;
}

void NumberBuffer::Round(int position) {
    // The rounding place lies left of the first digit's neighbour, so nothing can round up: 0.004
    // has scale -2, and one decimal asks for position -1.
    if (position < 0) {
        digits.clear();
    } else if (position < static_cast<int>(digits.size())) {
        const bool up = digits[static_cast<std::size_t>(position)] >= '5';
        digits.resize(static_cast<std::size_t>(position));
        if (up) {
            int i = position - 1;
            while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') --i;
            // No kept digit can take the carry: 0.996 at position 2 keeps "99" and becomes digit
            // "1" with scale 1, which is 1.
            if (i < 0) {
                digits.assign(1, '1');
                ++scale;
            } else {
                ++digits[static_cast<std::size_t>(i)];
                digits.resize(static_cast<std::size_t>(i) + 1);
            }
        }
    }
    TrimTrailingZeros(*this);
}

double NumberBuffer::ToDouble() const {
    if (digits.empty()) return 0.0;
    const std::string text = (negative ? "-0." : "0.") + digits + "e" + std::to_string(scale);
    double value = 0.0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // from_chars leaves the value alone when it overflows or underflows.
        value = scale > 0 ? HUGE_VAL : 0.0;
        if (negative) value = -value;
    }
    return value;
}

}  // namespace bw::engine
