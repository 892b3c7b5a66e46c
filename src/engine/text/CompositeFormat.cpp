/*
 * Expands a composite format string in one left-to-right pass: plain characters are copied,
 * doubled braces collapse to one, and each placeholder is parsed, turned into text by its argument
 * and padded. The cursor `at` is shared by the parsing steps and points at the next unread byte.
 * Errors throw FormatError, so a caller never receives partly expanded text.
 */
#include "engine/text/CompositeFormat.h"

#include "engine/text/FormatError.h"
#include "engine/text/Utf8.h"

namespace bw::engine {

namespace {

// Checked after each digit, so the value before a multiplication is at most 999,999 and the result
// at most 9,999,999, which fits an int.
constexpr int Limit = 1'000'000;

[[noreturn]] void Malformed() {
    throw FormatError("Input string was not in a correct format.");
}

}  // namespace

std::string CompositeFormat::FormatWith(const Culture& culture, std::string_view format,
                                        std::span<const FormatArg> args) {
    std::string out;
    std::size_t at = 0;
    const std::size_t size = format.size();
    const auto skipSpaces = [&] {
        while (at < size && format[at] == ' ') ++at;
    };
    while (at < size) {
        const char c = format[at++];
        if (c == '}') {
            if (at < size && format[at] == '}') {
                out += '}';
                ++at;
                continue;
            }
            Malformed();
        }
        if (c != '{') {
            out += c;
            continue;
        }
        if (at < size && format[at] == '{') {
            out += '{';
            ++at;
            continue;
        }

        // {index[,alignment][:format]}
        if (at >= size || format[at] < '0' || format[at] > '9') Malformed();
        int index = 0;
        while (at < size && format[at] >= '0' && format[at] <= '9') {
            index = index * 10 + (format[at++] - '0');
            if (index >= Limit) Malformed();
        }
        skipSpaces();
        int width = 0;
        bool leftAlign = false;
        if (at < size && format[at] == ',') {
            ++at;
            skipSpaces();
            if (at < size && format[at] == '-') {
                leftAlign = true;
                ++at;
            }
            if (at >= size || format[at] < '0' || format[at] > '9') Malformed();
            while (at < size && format[at] >= '0' && format[at] <= '9') {
                width = width * 10 + (format[at++] - '0');
                if (width >= Limit) Malformed();
            }
        }
        skipSpaces();
        std::string specifier;
        if (at < size && format[at] == ':') {
            ++at;
            while (true) {
                if (at >= size) Malformed();
                const char f = format[at++];
                if (f == '{') {
                    if (at < size && format[at] == '{') {
                        specifier += '{';
                        ++at;
                        continue;
                    }
                    Malformed();
                }
                if (f == '}') {
                    // Pairs are matched from the left, so "{0:N0}}}" has the specifier "N0}", not
                    // "N0" followed by a literal brace.
                    if (at < size && format[at] == '}') {
                        specifier += '}';
                        ++at;
                        continue;
                    }
                    // Steps back so that the shared check below finds the closing brace, as it
                    // does for a placeholder without a specifier.
                    --at;
                    break;
                }
                specifier += f;
            }
        }
        if (at >= size || format[at] != '}') Malformed();
        ++at;
        // Tested after the whole placeholder is parsed, so a syntax error in it is reported before
        // a bad index.
        if (index >= static_cast<int>(args.size()))
            throw FormatError(
                "Index (zero based) must be greater than or equal to zero and less than the size of "
                "the argument list.");

        const std::string text = args[static_cast<std::size_t>(index)].ToString(specifier, culture);
        const std::size_t length = Utf8::CodePointCount(text);
        // Width counts code points, not bytes: "né" in a field of 5 gets 3 spaces. Longer text is
        // kept whole; comparing first keeps the unsigned subtraction from wrapping.
        const std::size_t padding = static_cast<std::size_t>(width) > length ? width - length : 0;
        if (!leftAlign) out.append(padding, ' ');
        out += text;
        if (leftAlign) out.append(padding, ' ');
    }
    return out;
}

}  // namespace bw::engine
