/*
 * Keeps crystals as a whole number: incoming doubles are rounded and clamped, and the stored
 * integer is printed in the currency's style tag.
 */
#include "core/trade/MoneyHard.h"

#include <cmath>
#include <limits>

namespace bw {

const std::string MoneyHard::CurrencyName = "Hard";

void MoneyHard::SetAmount(double value) {
    // A double beyond the integer range cannot be converted: clamp first.
    const double rounded = std::trunc(value + 0.5);
    // NaN fails both comparisons below and would otherwise reach the cast.
    if (std::isnan(rounded)) {
        amount = 0;
    } else if (rounded >= static_cast<double>(std::numeric_limits<int32_t>::max())) {
        // For example, 3000000000 is stored as 2147483647.
        amount = std::numeric_limits<int32_t>::max();
    } else if (rounded <= static_cast<double>(std::numeric_limits<int32_t>::min())) {
        amount = std::numeric_limits<int32_t>::min();
    } else {
        amount = static_cast<int32_t>(rounded);
    }
}

std::string MoneyHard::Formatted() const {
    return "<style=" + CurrencyName + ">" + std::to_string(amount) + "</style>";
}

}  // namespace bw
