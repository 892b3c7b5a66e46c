/*
 * Shortens an amount by its decimal order: from 999.5 up it is divided by a power of 1000 and
 * given a suffix, below that its size sets the number of decimals. Values without a usable
 * logarithm are answered first.
 */
#include "framework/math/DoubleExtensions.h"

#include <cmath>
#include <string_view>

#include "engine/text/Culture.h"
#include "engine/text/NumberFormatter.h"

namespace bw {

namespace {

using engine::Culture;
using engine::NumberFormatter;

// log10(1 / 0.9995): lifts a value that rounds up to the next power of 1000 (999.5 -> 1K) into its order.
constexpr double KiloShift = 0.00021720158931540925;
// 1 + log10(0.95): how many decimals a value below 999.5 keeps (0 above 0.95, 1 above 0.095, else 2).
constexpr double OrderShift = 0.9777236052888477;

// Needs k of at least 1. k = 5 gives aa, 30 gives az and 31 gives ba; the largest double has k =
// 102, so the two letters suffice.
std::string Suffix(int k) {
    if (k <= 4) return std::string(1, "KMBT"[k - 1]);
    const int i = k - 5;
    return {static_cast<char>('a' + i / 26), static_cast<char>('a' + i % 26)};
}

std::string Fixed(double value, int decimals, const Culture& culture) {
    char format[] = {'F', static_cast<char>('0' + decimals), '\0'};  // 0 to 2 decimals
    return NumberFormatter::Format(value, format, culture);
}

}  // namespace

std::string DoubleExtensions::ToPostfixNotation(double value, bool trailingZeros) {
    const Culture& culture = Culture::Current();
    if (!std::isfinite(value)) return NumberFormatter::Format(value, "G", culture);
    // The logarithm of 0 is minus infinity, which the cast to int below could not represent.
    if (value == 0) return "0";

    const double magnitude = std::log10(std::fabs(value));
    const int order = static_cast<int>(std::trunc(magnitude + KiloShift));
    if (order >= 3) {
        const int k = order / 3;
        const double scaled = value / std::pow(1000.0, k);
        // For 15000 the order is 4, so one decimal remains and the result is 15.0K; G3 would give
        // 15K.
        const std::string number = trailingZeros ? Fixed(scaled, 2 - order % 3, culture)
                                                 : NumberFormatter::Format(scaled, "G3", culture);
        std::string result = number;
        result += Suffix(k);
        return result;
    }
    // 50 gives 0 decimals, 0.5 gives 1 and 0.05 gives 2, while 0.005 gives 3 and becomes a plain 0
    // without a sign.
    const double decimals = std::trunc(OrderShift - magnitude);
    if (decimals >= 3) return "0";
    return Fixed(value, decimals < 0 ? 0 : static_cast<int>(decimals), culture);
}

}  // namespace bw
