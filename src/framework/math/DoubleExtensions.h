#pragma once

#include <string>

namespace bw {

class DoubleExtensions {
public:
    // The short form of an amount: three significant digits and a suffix per power of 1000 (K, M, B, T,
    // then two lower-case letters from 10^15 on: aa, ab, …, az, ba, …), in the current culture's number
    // format: 1.5K (1.50K with trailing zeros), 15K, -2.5M, 1aa. Below 999.5 the value itself with 0,
    // 1 or 2 decimals by its size, and "0" at or below about 0.0095. An infinite or undefined value is
    // written as the culture writes it.
    static std::string ToPostfixNotation(double value, bool trailingZeros = false);
};

}  // namespace bw
