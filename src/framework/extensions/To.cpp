/*
 * Parses text into optional numbers and booleans. The number forms share one path: StripPercent
 * shortens the local view and reports the sign, NumberParser reads the rest, and a parsed value is
 * divided by 100 if the sign was there. Booleans are trimmed and compared with two words instead.
 */
#include "framework/extensions/To.h"

#include "engine/text/NumberParser.h"
#include "engine/text/NumberStyles.h"

namespace bw {

namespace {

using engine::NumberParser;
using engine::NumberStyles;

// Drops a trailing "%" and tells whether it was there.
bool StripPercent(std::string_view& text) {
    // Looks at the very last character only, so in "50% " the blank hides the sign and the whole
    // text goes to the parser.
    if (text.empty() || text.back() != '%') return false;
    text.remove_suffix(1);
    return true;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Folds only the first argument, so lowerWord must already be in lower case.
bool EqualsIgnoringCase(std::string_view text, std::string_view lowerWord) {
    if (text.size() != lowerWord.size()) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != lowerWord[i]) return false;
    }
    return true;
}

}  // namespace

std::optional<double> To::Double(std::string_view text) {
    const bool percent = StripPercent(text);
    auto value = NumberParser::ParseDouble(text, NumberStyles::Any);
    if (value && percent) *value /= 100;
    return value;
}

std::optional<float> To::Float(std::string_view text) {
    const bool percent = StripPercent(text);
    auto value = NumberParser::ParseFloat(text, NumberStyles::Any);
    if (value && percent) *value /= 100;
    return value;
}

std::optional<std::int32_t> To::Int(std::string_view text) {
    const bool percent = StripPercent(text);
    // Parsing comes before the division, so the number in front of the sign must itself fit 32
    // bits.
    auto value = NumberParser::ParseInt32(text, NumberStyles::Any);
    if (value && percent) *value /= 100;  // integer division drops the fraction toward zero
    return value;
}

std::optional<bool> To::Bool(std::string_view text) {
    text = Trim(text);
    if (EqualsIgnoringCase(text, "true")) return true;
    if (EqualsIgnoringCase(text, "false")) return false;
    return std::nullopt;
}

}  // namespace bw
