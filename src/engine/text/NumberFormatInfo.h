#pragma once

#include <string>
#include <vector>

namespace bw::engine {

// The number symbols of one culture. Patterns use '#' for the number, '-' for the negative sign
// and '%' for the percent symbol; every other character is written as it stands.
struct NumberFormatInfo {
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
    std::vector<int> groupSizes{3};
    std::string negativeSign = "-";
    std::string positiveSign = "+";
    std::string percentSymbol = "%";
    std::string perMilleSymbol = "\u2030";
    std::string currencySymbol = "\u00A4";
    std::string nanSymbol = "NaN";
    std::string positiveInfinitySymbol = "Infinity";
    std::string negativeInfinitySymbol = "-Infinity";
    std::string numberNegativePattern = "-#";
    std::string percentPositivePattern = "# %";
    std::string percentNegativePattern = "-# %";
    int numberDecimalDigits = 2;
    int percentDecimalDigits = 2;
};

}  // namespace bw::engine
