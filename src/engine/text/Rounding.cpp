#include "engine/text/Rounding.h"

#include <algorithm>
#include <cmath>

namespace bw::engine {

namespace {

constexpr double RoundLimit = 1e16;
constexpr double PowersOf10[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

template <typename RoundWhole>
double RoundDecimals(double value, int decimals, RoundWhole roundWhole) {
    if (!(std::fabs(value) < RoundLimit)) return value;
    // Scaling by a power of ten and back is what the runtime does; for values that binary cannot
    // hold exactly the scaled product decides (1.005 -> 1.00), and that is intended.
    const double power = PowersOf10[std::clamp(decimals, 0, 15)];
    return roundWhole(value * power) / power;
}

}  // namespace

double Rounding::HalfToEven(double value) {
    const double rounded = std::round(value);
    if (std::fabs(value - std::trunc(value)) == 0.5) return 2.0 * std::round(value / 2.0);
    return rounded;
}

double Rounding::HalfToEven(double value, int decimals) {
    return RoundDecimals(value, decimals, [](double v) { return HalfToEven(v); });
}

double Rounding::HalfAwayFromZero(double value) {
    return std::round(value);
}

double Rounding::HalfAwayFromZero(double value, int decimals) {
    return RoundDecimals(value, decimals, [](double v) { return std::round(v); });
}

}  // namespace bw::engine
