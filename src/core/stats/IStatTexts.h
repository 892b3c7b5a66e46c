#pragma once

#include <string>
#include <string_view>

namespace bw {

// The texts a statistic's display needs from localization and number formatting.
class IStatTexts {
public:
    virtual ~IStatTexts() = default;
    // The localized text of a key ("Yes", "No").
    virtual std::string Localize(std::string_view key) const = 0;
    // An amount with three significant digits and K, M, B, T suffixes, trailing zeros off.
    virtual std::string ToPostfixNotation(double value) const = 0;
};

}  // namespace bw
