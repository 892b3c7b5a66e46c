#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace bw {

// Parses the cells of configuration tables and remote-configuration values. One rule for the number
// parsers of the game (Is, RemoteData's integer cells; RemoteData's decimal cells first read "," as the
// decimal point): the invariant format, surrounding white space, a
// leading or trailing sign, parentheses for a negative value, an exponent, the generic currency sign,
// "." as the decimal point and "," as a group separator that is ignored wherever it stands ("1,5" is 15,
// "1,000" is 1000). An integer may carry a decimal point only when all digits after it are 0. A trailing
// "%" divides by 100 (the integer form drops the fraction: "250%" is 2). A failure gives no value.
class To {
public:
    static std::optional<double> Double(std::string_view text);
    static std::optional<float> Float(std::string_view text);
    static std::optional<std::int32_t> Int(std::string_view text);
    // "true" or "false" in any letter case, with white space around; anything else gives no value.
    static std::optional<bool> Bool(std::string_view text);
};

}  // namespace bw
