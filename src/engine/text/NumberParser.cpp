/*
 * Turns text into numbers in two steps. ReadNumber walks the text once from left to right and
 * fills a NumberBuffer with significant digits, a sign and a scale, so that the value is 0.digits
 * times ten to the scale. The parse methods then turn that buffer into a double, or through
 * ToInteger into a whole number checked against the bounds of the target type. When ReadNumber
 * refuses the text, the floating-point methods still try SpecialValue. Failure is an empty
 * optional.
 */
#include "engine/text/NumberParser.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "engine/text/NumberBuffer.h"

namespace bw::engine {

namespace {

bool IsWhite(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// An empty prefix never matches; otherwise an empty group separator would match without moving
// forward and the digit loop would not end. `at` must not exceed the text's size, or substr
// throws.
bool StartsWith(std::string_view text, std::size_t at, std::string_view prefix) {
    return !prefix.empty() && text.substr(at, prefix.size()) == prefix;
}

// Reads the text into digits and scale following the styles; false when the text is not a number.
bool ReadNumber(std::string_view text, NumberStyles styles, const NumberFormatInfo& info,
                NumberBuffer& number) {
    std::size_t at = 0;
    const auto matchSign = [&](bool& negative) {
        if (StartsWith(text, at, info.negativeSign)) {
            negative = true;
            at += info.negativeSign.size();
            return true;
        }
        if (StartsWith(text, at, info.positiveSign)) {
            at += info.positiveSign.size();
            return true;
        }
        return false;
    };
    // Shared by the leading sign, the opening parenthesis and the trailing sign, so a text has at
    // most one of them: "-5-" and "(5)-" both fail.
    bool signSeen = false;
    bool parentheses = false;
    bool currencySeen = false;
    // The currency symbol, allowed once, before or after the digits.
    const auto matchCurrency = [&] {
        if (currencySeen || !HasStyle(styles, NumberStyles::AllowCurrencySymbol) ||
            !StartsWith(text, at, info.currencySymbol)) {
            return false;
        }
        currencySeen = true;
        at += info.currencySymbol.size();
        return true;
    };
    bool negative = false;

    // Leading part: white space, sign, opening parenthesis, currency symbol, in any order.
    while (at < text.size()) {
        if (IsWhite(text[at]) && HasStyle(styles, NumberStyles::AllowLeadingWhite)) {
            ++at;
        } else if (!signSeen && HasStyle(styles, NumberStyles::AllowLeadingSign) && matchSign(negative)) {
            signSeen = true;
        } else if (!signSeen && !parentheses && text[at] == '(' &&
                   HasStyle(styles, NumberStyles::AllowParentheses)) {
            parentheses = true;
            signSeen = true;
            negative = true;
            ++at;
        } else if (matchCurrency()) {
        } else {
            break;
        }
    }

    // Digits, group separators and the decimal point.
    bool digitsSeen = false;
    bool decimalSeen = false;
    // Becomes the scale: the count of integer digits from the first nonzero one, or minus the
    // count of zeros right after the point when the integer part is zero. "120.5" gives digits
    // "1205" and 3; "0.05" gives "5" and -1.
    int integerDigits = 0;
    while (at < text.size()) {
        const char c = text[at];
        if (c >= '0' && c <= '9') {
            // Leading zeros are not stored but still count as seen, so "0" is a number.
            digitsSeen = true;
            if (!(number.digits.empty() && c == '0')) number.digits += c;
            if (!decimalSeen) {
                if (!number.digits.empty()) ++integerDigits;
            } else if (number.digits.empty()) {
                --integerDigits;  // a leading zero of the fraction
            }
            ++at;
        } else if (!decimalSeen && HasStyle(styles, NumberStyles::AllowDecimalPoint) &&
                   StartsWith(text, at, info.decimalSeparator)) {
            decimalSeen = true;
            at += info.decimalSeparator.size();
        } else if (digitsSeen && !decimalSeen && HasStyle(styles, NumberStyles::AllowThousands) &&
                   StartsWith(text, at, info.groupSeparator)) {
            // Group sizes are not checked, so "1,00" reads as 100.
            at += info.groupSeparator.size();
        } else {
            break;
        }
    }
    if (!digitsSeen) return false;
    number.scale = integerDigits;

    // Exponent: taken only when digits follow it.
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E') &&
        HasStyle(styles, NumberStyles::AllowExponent)) {
        // A separate position looks ahead, so an 'e' without digits leaves `at` alone and the
        // trailing part has to deal with it.
        std::size_t probe = at + 1;
        bool exponentNegative = false;
        if (StartsWith(text, probe, info.negativeSign)) {
            exponentNegative = true;
            probe += info.negativeSign.size();
        } else if (StartsWith(text, probe, info.positiveSign)) {
            probe += info.positiveSign.size();
        }
        if (probe < text.size() && text[probe] >= '0' && text[probe] <= '9') {
            int exponent = 0;
            while (probe < text.size() && text[probe] >= '0' && text[probe] <= '9') {
                // Stops growing at six digits, so a long exponent cannot overflow int; the
                // remaining digits are still consumed.
                if (exponent < 100000) exponent = exponent * 10 + (text[probe] - '0');
                ++probe;
            }
            // "8.64e4" has digits "864" and scale 1, which becomes 5: 0.864 times 100000 is 86400.
            number.scale += exponentNegative ? -exponent : exponent;
            at = probe;
        }
    }

    // Trailing part: white space, sign, closing parenthesis, currency symbol.
    while (at < text.size()) {
        if (IsWhite(text[at]) && HasStyle(styles, NumberStyles::AllowTrailingWhite)) {
            ++at;
        } else if (!signSeen && HasStyle(styles, NumberStyles::AllowTrailingSign) && matchSign(negative)) {
            signSeen = true;
        } else if (parentheses && text[at] == ')') {
            parentheses = false;
            ++at;
        } else if (matchCurrency()) {
        } else {
            return false;
        }
    }
    if (parentheses) return false;

    while (!number.digits.empty() && number.digits.back() == '0') number.digits.pop_back();
    // With trailing zeros gone, a zero has no digits left and drops its sign and scale, so "-0"
    // reads as plain 0. Other values keep their scale: "1000" is "1" with scale 4.
    number.negative = negative && !number.digits.empty();
    if (number.digits.empty()) number.scale = 0;
    return true;
}

// The names are compared exactly, case included, after trimming white space whatever the styles
// allow.
std::optional<double> SpecialValue(std::string_view text, const NumberFormatInfo& info) {
    while (!text.empty() && IsWhite(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsWhite(text.back())) text.remove_suffix(1);
    if (text == info.nanSymbol) return std::numeric_limits<double>::quiet_NaN();
    if (text == info.positiveInfinitySymbol || text == info.positiveSign + info.positiveInfinitySymbol)
        return std::numeric_limits<double>::infinity();
    if (text == info.negativeInfinitySymbol) return -std::numeric_limits<double>::infinity();
    return std::nullopt;
}

// Relies on ReadNumber having removed trailing zeros: a scale below the digit count then means a
// nonzero digit behind the point. "12.0" is "12" with scale 2 and passes, "1.5" is "15" with scale
// 1 and fails.
std::optional<std::int64_t> ToInteger(const NumberBuffer& number, std::int64_t min, std::int64_t max) {
    if (number.IsZero()) return 0;
    const int length = static_cast<int>(number.digits.size());
    if (number.scale < length || number.scale > 19) return std::nullopt;  // a fraction, or too many digits
    // Nineteen digits can exceed the 64-bit range, so the sum is built in 128 bits and compared
    // before narrowing. Places past the stored digits count as zeros.
    unsigned __int128 magnitude = 0;
    for (int i = 0; i < number.scale; ++i)
        magnitude = magnitude * 10 +
                    static_cast<unsigned>(i < length ? number.digits[static_cast<std::size_t>(i)] - '0' : 0);
    // The negative limit is one larger than the positive one, so the minimum itself is accepted;
    // negating it in 128 bits cannot overflow.
    const auto limit = number.negative ? static_cast<unsigned __int128>(-static_cast<__int128>(min))
                                       : static_cast<unsigned __int128>(max);
    if (magnitude > limit) return std::nullopt;
    return number.negative ? static_cast<std::int64_t>(-static_cast<__int128>(magnitude))
                           : static_cast<std::int64_t>(magnitude);
}

}  // namespace

std::optional<double> NumberParser::ParseDouble(std::string_view text, NumberStyles styles,
                                                const Culture& culture) {
    const NumberFormatInfo& info = culture.NumberFormat();
    NumberBuffer number;
    if (!ReadNumber(text, styles, info, number)) return SpecialValue(text, info);
    const double value = number.ToDouble();
    // A finite text too large for a double fails here; infinity written by its symbol has already
    // returned through SpecialValue.
    if (std::isinf(value)) return std::nullopt;
    return value;
}

std::optional<float> NumberParser::ParseFloat(std::string_view text, NumberStyles styles,
                                              const Culture& culture) {
    const NumberFormatInfo& info = culture.NumberFormat();
    NumberBuffer number;
    if (!ReadNumber(text, styles, info, number)) {
        const auto special = SpecialValue(text, info);
        if (!special) return std::nullopt;
        return static_cast<float>(*special);
    }
    const double value = number.ToDouble();
    // Checked before narrowing, so "1e39" fails instead of becoming a float infinity.
    if (std::fabs(value) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(value);
}

std::optional<std::int32_t> NumberParser::ParseInt32(std::string_view text, NumberStyles styles,
                                                     const Culture& culture) {
    NumberBuffer number;
    if (!ReadNumber(text, styles, culture.NumberFormat(), number)) return std::nullopt;
    // The 32-bit bounds are applied to the 64-bit result, so the cast below loses nothing.
    const auto value =
        ToInteger(number, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
    if (!value) return std::nullopt;
    return static_cast<std::int32_t>(*value);
}

std::optional<std::int64_t> NumberParser::ParseInt64(std::string_view text, NumberStyles styles,
                                                     const Culture& culture) {
    NumberBuffer number;
    if (!ReadNumber(text, styles, culture.NumberFormat(), number)) return std::nullopt;
    return ToInteger(number, std::numeric_limits<std::int64_t>::min(),
                     std::numeric_limits<std::int64_t>::max());
}

}  // namespace bw::engine
