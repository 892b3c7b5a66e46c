/*
 * Formats integers and floating-point numbers either by a standard form, a letter with up to two
 * digits, or by a custom pattern of placeholders. The public overloads prepare the magnitude and
 * sign or pick the digit limits, then FormatInteger or FormatFloating parses the specifier and
 * chooses the route. Apart from a few direct integer forms and the special floating-point values,
 * the number becomes a NumberBuffer that is scaled and rounded in decimal before it is written, so
 * the Append helpers expect digits that are already rounded. Symbols, group sizes and default
 * decimals come from the culture.
 */
#include "engine/text/NumberFormatter.h"

#include <cmath>
#include <optional>

#include "engine/text/FormatError.h"
#include "engine/text/NumberBuffer.h"

namespace bw::engine {

namespace {

// A decimal of 15 digits survives a trip through double, and 17 digits are enough to tell any two
// doubles apart; 7 and 9 are the same limits for float.
constexpr int DoublePrecision = 15;
constexpr int DoubleRoundTripPrecision = 17;
constexpr int FloatPrecision = 7;
constexpr int FloatRoundTripPrecision = 9;
const std::string_view PerMille = "\u2030";

struct StandardFormat {
    char letter = 'G';
    int digits = -1;  // -1: no precision given
};

// "F2" -> {F, 2}; "" -> {G, -1}; anything that is not a letter and up to two digits is custom.
std::optional<StandardFormat> ParseStandard(std::string_view format) {
    if (format.empty()) return StandardFormat{};
    const char letter = format[0];
    if (!((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z'))) return std::nullopt;
    if (format.size() == 1) return StandardFormat{letter, -1};
    // Longer texts are patterns even when they start with a letter, so "E100" is custom while
    // "E10" is standard.
    if (format.size() > 3) return std::nullopt;
    int digits = 0;
    for (char c : format.substr(1)) {
        if (c < '0' || c > '9') return std::nullopt;
        digits = digits * 10 + (c - '0');
    }
    return StandardFormat{letter, digits};
}

// True when a group ends with `position` integer digits still to its right. Sizes count from the
// decimal point outwards and the last one repeats: {3} matches 3, 6, 9 and {3, 2} matches 3, 5, 7.
// A size of 0 stops the grouping, so {3, 0} matches only 3.
bool IsGroupBoundary(int position, const std::vector<int>& sizes) {
    if (sizes.empty()) return false;
    int total = 0;
    std::size_t index = 0;
    int size = sizes[0];
    while (size > 0) {
        total += size;
        if (total == position) return true;
        if (total > position) return false;
        if (index + 1 < sizes.size()) size = sizes[++index];
    }
    return false;
}

// The buffer holds no trailing zeros, so an index past its end stands for a zero: 1200 is stored
// as "12" and its third and fourth digits come from here.
char DigitAt(const NumberBuffer& number, int index) {
    return index < static_cast<int>(number.digits.size()) ? number.digits[static_cast<std::size_t>(index)]
                                                          : '0';
}

// The digits without sign in fixed-point form with `decimals` fraction digits.
void AppendFixed(std::string& out, const NumberBuffer& number, int decimals, const NumberFormatInfo& info,
                 bool grouped) {
    int index = 0;
    if (number.scale > 0) {
        for (int position = number.scale; position > 0; --position) {
            out += DigitAt(number, index++);
            // After this digit position - 1 integer digits remain: in 1234567 six remain after the
            // 1, which is a boundary for groups of three.
            if (grouped && position > 1 && IsGroupBoundary(position - 1, info.groupSizes))
                out += info.groupSeparator;
        }
    } else {
        out += '0';
    }
    if (decimals > 0) {
        out += info.decimalSeparator;
        // A negative scale counts the zeros between the point and the first digit: 0.05 has scale
        // -1 and gets one. The cap keeps a tiny value from writing more than `decimals` places.
        int leadingZeros = number.scale < 0 ? std::min(-number.scale, decimals) : 0;
        out.append(static_cast<std::size_t>(leadingZeros), '0');
        for (int i = leadingZeros; i < decimals; ++i) out += DigitAt(number, index++);
    }
}

// A negative exponent gets its sign in any case, a positive one only on request. The padding
// counts digits without the sign: 5 with minDigits 3 gives "E+005".
void AppendExponent(std::string& out, int value, char letter, int minDigits, bool positiveSign,
                    const NumberFormatInfo& info) {
    out += letter;
    if (value < 0) {
        out += info.negativeSign;
        value = -value;
    } else if (positiveSign) {
        out += info.positiveSign;
    }
    const std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < minDigits)
        out.append(static_cast<std::size_t>(minDigits) - digits.size(), '0');
    out += digits;
}

void AppendGeneral(std::string& out, const NumberBuffer& number, int maxDigits, char exponentLetter,
                   const NumberFormatInfo& info) {
    int position = number.scale;
    // Plain notation is kept down to scale -3: 0.0001 is written in full, while 0.00001 has scale
    // -4 and becomes "1E-05". At the upper end the switch comes once the integer part needs more
    // than maxDigits digits.
    const bool scientific = position > maxDigits || position < -3;
    if (scientific) position = 1;
    int index = 0;
    if (position > 0) {
        for (; position > 0; --position) out += DigitAt(number, index++);
    } else {
        out += '0';
    }
    // The point appears only when fraction digits follow, so whole numbers end without one.
    if (index < static_cast<int>(number.digits.size()) || position < 0) {
        out += info.decimalSeparator;
        for (; position < 0; ++position) out += '0';
        out.append(number.digits, static_cast<std::size_t>(index));
    }
    if (scientific)
        AppendExponent(out, number.IsZero() ? 0 : number.scale - 1, exponentLetter, 2, true, info);
}

// `digits` counts all significant digits, including the one before the point: 1234.5 rounded to 3
// digits gives "1.23E+003".
void AppendScientific(std::string& out, const NumberBuffer& number, int digits, char letter,
                      const NumberFormatInfo& info) {
    out += DigitAt(number, 0);
    if (digits > 1) {
        out += info.decimalSeparator;
        for (int i = 1; i < digits; ++i) out += DigitAt(number, i);
    }
    AppendExponent(out, number.IsZero() ? 0 : number.scale - 1, letter, 3, true, info);
}

// Writes a culture pattern: '#' the number, '-' the negative sign, '%' the percent symbol.
void AppendPattern(std::string& out, std::string_view pattern, const std::string& numberText,
                   const NumberFormatInfo& info) {
    for (char c : pattern) {
        if (c == '#')
            out += numberText;
        else if (c == '-')
            out += info.negativeSign;
        else if (c == '%')
            out += info.percentSymbol;
        else
            out += c;
    }
}

std::string FormatStandard(NumberBuffer number, StandardFormat format, const NumberFormatInfo& info) {
    std::string out;
    int digits = format.digits;
    switch (format.letter) {
        case 'F':
        case 'f':
        case 'N':
        case 'n': {
            if (digits < 0) digits = info.numberDecimalDigits;
            // Round counts from the first digit, so the integer digits are added to the decimals:
            // 1234.567 has scale 4, and F2 keeps 6 digits, giving 1234.57.
            number.Round(number.scale + digits);
            const bool grouped = format.letter == 'N' || format.letter == 'n';
            std::string text;
            AppendFixed(text, number, digits, info, grouped);
            // The sign is read after rounding, which clears it for zero: -0.001 as F2 is "0.00".
            if (!number.negative)
                out = text;
            else if (grouped)
                AppendPattern(out, info.numberNegativePattern, text, info);
            else
                out = info.negativeSign + text;
            return out;
        }
        case 'E':
        case 'e': {
            if (digits < 0) digits = 6;
            // The precision of E counts only the digits after the point; one more stands before
            // it.
            ++digits;
            number.Round(digits);
            if (number.negative) out += info.negativeSign;
            AppendScientific(out, number, digits, format.letter, info);
            return out;
        }
        case 'G':
        case 'g': {
            // A precision of 0 is treated like none, so G0 and G give the same result.
            if (digits < 1) digits = number.precision > 0 ? number.precision : std::max<int>(number.scale, 1);
            number.Round(digits);
            if (number.negative) out += info.negativeSign;
            AppendGeneral(out, number, digits, format.letter == 'G' ? 'E' : 'e', info);
            return out;
        }
        case 'P':
        case 'p': {
            if (digits < 0) digits = info.percentDecimalDigits;
            // Moving the scale by 2 multiplies by 100 without touching the digits: 0.1234 becomes
            // 12.34, and P1 then rounds it to 12.3. It has to come before Round, so that the
            // decimals are those of the percentage.
            if (!number.IsZero()) number.scale += 2;
            number.Round(number.scale + digits);
            std::string text;
            AppendFixed(text, number, digits, info, true);
            AppendPattern(out, number.negative ? info.percentNegativePattern : info.percentPositivePattern,
                          text, info);
            return out;
        }
        default:
            throw FormatError("Format specifier was invalid.");
    }
}

// The section of a custom format for a positive (0), negative (1) or zero (2) number; an absent or
// empty section falls back to the first one.
std::size_t FindSection(std::string_view format, int section) {
    if (section == 0) return 0;
    std::size_t src = 0;
    while (src < format.size()) {
        const char c = format[src++];
        // Quoted and escaped characters are skipped, so a ';' inside them does not end a section.
        if (c == '\'' || c == '"') {
            while (src < format.size() && format[src++] != c) {
            }
        } else if (c == '\\') {
            if (src < format.size()) ++src;
        } else if (c == ';') {
            if (--section != 0) continue;
            // An empty section falls back at once: in "0;;zero" section 1 gives 0, while section 2
            // gives offset 3.
            if (src < format.size() && format[src] != ';') return src;
            return 0;
        }
    }
    return 0;
}

// What a section says about the number as a whole, gathered before anything is written. Positions
// count '#' and '0' placeholders from the left, not characters.
struct SectionLayout {
    int digitCount = 0;
    // Placeholders before the decimal point; without a point it ends up equal to digitCount.
    int decimalPos = -1;
    // Index of the first '0' placeholder; the start value means there is none.
    int firstDigit = 0x7FFFFFFF;
    // Number of placeholders up to and including the last '0'.
    int lastDigit = 0;
    bool scientific = false;
    bool thousandSeps = false;
    // Power of ten applied to the value before rounding: +2 for each '%', +3 for each per mille
    // sign, -3 for each scaling comma.
    int scaleAdjust = 0;
};

SectionLayout ReadSection(std::string_view format, std::size_t src) {
    SectionLayout layout;
    int thousandPos = -1;
    int thousandCount = 0;
    while (src < format.size() && format[src] != ';') {
        // The per mille sign takes several bytes in UTF-8, so it is compared as a whole before the
        // switch looks at single characters.
        if (format.substr(src, PerMille.size()) == PerMille) {
            layout.scaleAdjust += 3;
            src += PerMille.size();
            continue;
        }
        const char c = format[src++];
        switch (c) {
            case '#':
                ++layout.digitCount;
                break;
            case '0':
                if (layout.firstDigit == 0x7FFFFFFF) layout.firstDigit = layout.digitCount;
                ++layout.digitCount;
                layout.lastDigit = layout.digitCount;
                break;
            case '.':
                if (layout.decimalPos < 0) layout.decimalPos = layout.digitCount;
                break;
            case ',':
                // A comma has a meaning only after a placeholder and before the point. Commas
                // directly before the point, or at the end of the integer part, divide by 1000
                // each; any other asks for group separators. Which kind it is depends on what
                // follows, so the position and count are kept until the section is read.
                if (layout.digitCount > 0 && layout.decimalPos < 0) {
                    if (thousandPos >= 0) {
                        if (thousandPos == layout.digitCount) {
                            ++thousandCount;
                            break;
                        }
                        // A later comma at a new position shows that the earlier one stood between
                        // placeholders, so that one meant grouping. "#,##0," does both: 1234567
                        // becomes "1,235".
                        layout.thousandSeps = true;
                    }
                    thousandPos = layout.digitCount;
                    thousandCount = 1;
                }
                break;
            case '%':
                layout.scaleAdjust += 2;
                break;
            case '\'':
            case '"':
                while (src < format.size() && format[src++] != c) {
                }
                break;
            case '\\':
                if (src < format.size()) ++src;
                break;
            case 'E':
            case 'e':
                // The letter is an exponent only when a zero follows, directly or after a sign;
                // otherwise it is literal text. Its zeros are skipped here so that they do not
                // count as digit placeholders.
                if ((src < format.size() && format[src] == '0') ||
                    (src + 1 < format.size() && (format[src] == '+' || format[src] == '-') &&
                     format[src + 1] == '0')) {
                    while (++src < format.size() && format[src] == '0') {
                    }
                    layout.scientific = true;
                }
                break;
            default:
                break;
        }
    }
    if (layout.decimalPos < 0) layout.decimalPos = layout.digitCount;
    if (thousandPos >= 0) {
        // In "0,," both commas sit at position 1, which is also decimalPos, so the scale drops by
        // 6 and 1234567 prints as "1".
        if (thousandPos == layout.decimalPos)
            layout.scaleAdjust -= thousandCount * 3;
        else
            layout.thousandSeps = true;
    }
    return layout;
}

// Lays out and rounds the number first, then walks the section a second time to write it. The
// section may change after rounding, so no output is made before the loop ends.
std::string FormatCustom(NumberBuffer number, std::string_view format, const NumberFormatInfo& info) {
    std::size_t section = FindSection(format, number.IsZero() ? 2 : number.negative ? 1 : 0);
    SectionLayout layout;
    while (true) {
        layout = ReadSection(format, section);
        if (number.IsZero()) {
            number.scale = 0;
            break;
        }
        number.scale += layout.scaleAdjust;
        // Scientific patterns keep one digit per placeholder. Others keep the integer digits plus
        // the fraction placeholders: 1.2345 with "0.00" has scale 1 and 2 fraction places, so 3
        // digits stay.
        number.Round(layout.scientific ? layout.digitCount
                                       : number.scale + layout.digitCount - layout.decimalPos);
        // A value that rounds to zero moves to the zero section: 0.004 with "0.00;-0.00;zero"
        // prints "zero". The second pass stops at the zero check above, so the loop runs at most
        // twice.
        if (number.IsZero()) {
            const std::size_t zeroSection = FindSection(format, 2);
            if (zeroSection != section) {
                section = zeroSection;
                continue;
            }
        }
        break;
    }

    // Both limits are now measured from the decimal point, like digPos: 1 is the units place, 0
    // the first decimal, -1 the second. "#,##0.00" gives firstDigit 1 and lastDigit -2, and zeros
    // are forced from place 1 down to, but not including, place -2.
    const int firstDigit = layout.firstDigit < layout.decimalPos ? layout.decimalPos - layout.firstDigit : 0;
    const int lastDigit = layout.lastDigit > layout.decimalPos ? layout.decimalPos - layout.lastDigit : 0;
    int digPos = layout.scientific ? layout.decimalPos : std::max(number.scale, layout.decimalPos);
    // Above zero, this many integer digits have no placeholder of their own. Below zero, this many
    // placeholders come before the number's first digit: 0.005 has scale -2, so "0.000" starts
    // with 3 of them.
    int adjust = layout.scientific ? 0 : number.scale - layout.decimalPos;
    bool scientific = layout.scientific;

    std::string out;
    // Only the first section gets an automatic sign; a separate negative section has to write its
    // own.
    if (number.negative && section == 0 && !number.IsZero()) out += info.negativeSign;

    int index = 0;
    const int digitTotal = static_cast<int>(number.digits.size());
    bool decimalWritten = false;
    const auto separatorAfter = [&](int position) {
        if (layout.thousandSeps && position > 1 && IsGroupBoundary(position - 1, info.groupSizes))
            out += info.groupSeparator;
    };
    std::size_t src = section;
    while (src < format.size() && format[src] != ';') {
        if (format.substr(src, PerMille.size()) == PerMille) {
            out += info.perMilleSymbol;
            src += PerMille.size();
            continue;
        }
        const char c = format[src++];
        // 12345 with "0-00" has 2 digits too many: "12" goes out before the first placeholder,
        // which then takes the 3, giving "123-45".
        if (adjust > 0 && (c == '#' || c == '.' || c == '0')) {
            // More integer digits than placeholders: they all go before the first placeholder.
            while (adjust > 0) {
                out += DigitAt(number, index++);
                separatorAfter(digPos);
                --digPos;
                --adjust;
            }
        }
        switch (c) {
            case '#':
            case '0': {
                char digit = '\0';
                if (adjust < 0) {
                    ++adjust;
                    // Whether a zero is written depends on the place, not on the character: 7 with
                    // "#00" gives "07", and with "0##" it gives "007", as the '#' places lie right
                    // of the first '0'.
                    digit = digPos <= firstDigit ? '0' : '\0';
                } else if (index < digitTotal) {
                    digit = number.digits[static_cast<std::size_t>(index++)];
                } else {
                    // The stored digits are used up, so zeros go on only as far as the last '0'
                    // placeholder: 1.5 with "0.00#" gives "1.50".
                    digit = digPos > lastDigit ? '0' : '\0';
                }
                if (digit != '\0') {
                    out += digit;
                    separatorAfter(digPos);
                }
                --digPos;
                break;
            }
            case '.':
                if (digPos != 0 || decimalWritten) break;
                // The point is left out when no decimals will follow, so 5 with "0.##" is "5".
                if (lastDigit < 0 || (layout.decimalPos < layout.digitCount && index < digitTotal)) {
                    out += info.decimalSeparator;
                    decimalWritten = true;
                }
                break;
            case '%':
                out += info.percentSymbol;
                break;
            case ',':
                break;
            case '\'':
            case '"':
                while (src < format.size() && format[src] != c) out += format[src++];
                if (src < format.size()) ++src;
                break;
            case '\\':
                if (src < format.size()) out += format[src++];
                break;
            case 'E':
            case 'e': {
                // Only the first exponent is filled in; a later one is copied as text with its
                // sign and zeros.
                if (!scientific) {
                    out += c;
                    if (src < format.size() && (format[src] == '+' || format[src] == '-'))
                        out += format[src++];
                    while (src < format.size() && format[src] == '0') out += format[src++];
                    break;
                }
                bool positiveSign = false;
                int zeros = 0;
                if (src < format.size() && format[src] == '0') {
                    ++zeros;
                } else if (src + 1 < format.size() && format[src] == '+' && format[src + 1] == '0') {
                    positiveSign = true;
                } else if (!(src + 1 < format.size() && format[src] == '-' && format[src + 1] == '0')) {
                    out += c;
                    break;
                }
                while (++src < format.size() && format[src] == '0') ++zeros;
                // The placeholders before the point take decimalPos digits, and the exponent
                // covers the rest: 1234.5 has scale 4, so "0.00E+00" gives "1.23E+03" and
                // "00.0E+0" gives "12.3E+2".
                AppendExponent(out, number.IsZero() ? 0 : number.scale - layout.decimalPos, c,
                               std::min(zeros, 10), positiveSign, info);
                scientific = false;
                break;
            }
            default:
                out += c;
                break;
        }
    }
    return out;
}

// Takes the value twice: as magnitude and sign for decimal forms, and as a two's complement
// pattern for hexadecimal, where hexBits sets the width.
std::string FormatInteger(std::uint64_t magnitude, bool negative, std::uint64_t twosComplement, int hexBits,
                          std::string_view format, const Culture& culture) {
    const NumberFormatInfo& info = culture.NumberFormat();
    const auto standard = ParseStandard(format);
    if (!standard) return FormatCustom(NumberBuffer::FromUnsigned(magnitude, negative), format, info);
    const char letter = standard->letter;
    // These forms need no rounding and are written straight from the integer. The precision is a
    // minimum count of digits without the sign: -7 as D3 is "-007".
    if (letter == 'D' || letter == 'd' || ((letter == 'G' || letter == 'g') && standard->digits < 1)) {
        std::string digits = std::to_string(magnitude);
        if (static_cast<int>(digits.size()) < standard->digits)
            digits.insert(0, static_cast<std::size_t>(standard->digits) - digits.size(), '0');
        return negative ? info.negativeSign + digits : digits;
    }
    if (letter == 'X' || letter == 'x') {
        const char* alphabet = letter == 'X' ? "0123456789ABCDEF" : "0123456789abcdef";
        // The pattern was sign-extended to 64 bits, so a 32-bit -1 is cut back to FFFFFFFF.
        std::uint64_t bits = hexBits == 32 ? (twosComplement & 0xFFFFFFFFu) : twosComplement;
        std::string digits;
        // The body runs at least once, so that zero yields "0" and not an empty text.
        do {
            digits.insert(digits.begin(), alphabet[bits & 0xF]);
            bits >>= 4;
        } while (bits != 0);
        if (static_cast<int>(digits.size()) < standard->digits)
            digits.insert(0, static_cast<std::size_t>(standard->digits) - digits.size(), '0');
        return digits;
    }
    return FormatStandard(NumberBuffer::FromUnsigned(magnitude, negative), *standard, info);
}

template <typename Floating>
std::string FormatFloating(Floating value, std::string_view format, const Culture& culture, int precision,
                           int roundTripPrecision) {
    const NumberFormatInfo& info = culture.NumberFormat();
    // NaN and the infinities leave here because FromDouble needs a finite value. The specifier is
    // not looked at for them, so even an invalid one does not throw.
    if (std::isnan(value)) return info.nanSymbol;
    if (std::isinf(value)) return value > 0 ? info.positiveInfinitySymbol : info.negativeInfinitySymbol;
    const auto standard = ParseStandard(format);
    if (!standard) return FormatCustom(NumberBuffer::FromDouble(value, precision), format, info);
    StandardFormat general = *standard;
    // Digits beyond this limit print as zeros in fixed-point forms: 0.1 as F20 shows a 1 and then
    // 19 zeros.
    int digits = precision;
    switch (standard->letter) {
        case 'R':
        case 'r': {
            NumberBuffer number = NumberBuffer::FromDouble(value, precision);
            // The shorter text is kept when it reads back as the same value in the source type.
            // 0.1 passes with 15 digits; 0.1 + 0.2 does not and is converted again with 17, giving
            // 0.30000000000000004.
            if (static_cast<Floating>(number.ToDouble()) != value) {
                number = NumberBuffer::FromDouble(value, roundTripPrecision);
                digits = roundTripPrecision;
            }
            std::string out = number.negative ? info.negativeSign : std::string();
            AppendGeneral(out, number, digits, 'E', info);
            return out;
        }
        case 'G':
        case 'g':
            if (standard->digits > precision) digits = roundTripPrecision;
            break;
        case 'E':
        case 'e':
            // The limit is one lower than for G, because E counts only the digits after the point.
            if (standard->digits > precision - 1) digits = roundTripPrecision;
            break;
        case 'D':
        case 'd':
        case 'X':
        case 'x':
            throw FormatError("Format specifier was invalid.");
        default:
            break;
    }
    NumberBuffer number = NumberBuffer::FromDouble(value, digits);
    number.precision = precision;
    return FormatStandard(std::move(number), general, info);
}

}  // namespace

std::string NumberFormatter::Format(std::int32_t value, std::string_view format, const Culture& culture) {
    // Widening before the negation gives the smallest 32-bit value a positive counterpart:
    // 2147483648 does not fit in 32 signed bits.
    const auto wide = static_cast<std::int64_t>(value);
    const std::uint64_t magnitude =
        wide < 0 ? static_cast<std::uint64_t>(-wide) : static_cast<std::uint64_t>(wide);
    return FormatInteger(magnitude, value < 0, static_cast<std::uint64_t>(wide), 32, format, culture);
}

std::string NumberFormatter::Format(std::int64_t value, std::string_view format, const Culture& culture) {
    // The negation is done in unsigned arithmetic, since the smallest value has no positive int64
    // counterpart; it yields 9223372036854775808.
    const std::uint64_t magnitude =
        value < 0 ? ~static_cast<std::uint64_t>(value) + 1 : static_cast<std::uint64_t>(value);
    return FormatInteger(magnitude, value < 0, static_cast<std::uint64_t>(value), 64, format, culture);
}

std::string NumberFormatter::Format(std::uint64_t value, std::string_view format, const Culture& culture) {
    return FormatInteger(value, false, value, 64, format, culture);
}

std::string NumberFormatter::Format(double value, std::string_view format, const Culture& culture) {
    return FormatFloating(value, format, culture, DoublePrecision, DoubleRoundTripPrecision);
}

std::string NumberFormatter::Format(float value, std::string_view format, const Culture& culture) {
    // Float has limits of its own: with double's 15 digits, 0.1f would print as 0.100000001490116
    // instead of 0.1.
    return FormatFloating(value, format, culture, FloatPrecision, FloatRoundTripPrecision);
}

}  // namespace bw::engine
