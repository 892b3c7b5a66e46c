#pragma once

namespace bw::engine {

// Rounding as the game's arithmetic expects it: to the nearest whole number or number of decimals,
// with exact halves going to the even neighbour (2.5 -> 2, 3.5 -> 4) or away from zero.
class Rounding {
public:
    static double HalfToEven(double value);
    // decimals in [0, 15]; values of 1e16 and more are returned unchanged.
    static double HalfToEven(double value, int decimals);
    static double HalfAwayFromZero(double value);
    static double HalfAwayFromZero(double value, int decimals);
};

}  // namespace bw::engine
