/*
 * Formats soft money through the shared postfix notation, inside a style tag named after the
 * currency.
 */
#include "core/trade/MoneySoft.h"

#include "framework/math/DoubleExtensions.h"

namespace bw {

const std::string MoneySoft::CurrencyName = "Soft";

std::string MoneySoft::Formatted() const {
    return "<style=" + CurrencyName + ">" + DoubleExtensions::ToPostfixNotation(amount, false) + "</style>";
}

}  // namespace bw
