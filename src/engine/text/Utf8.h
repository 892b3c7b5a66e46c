#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace bw::engine {

// Small helpers over UTF-8 text: the engine keeps every text as UTF-8 in std::string.
class Utf8 {
public:
    // The code point starting at offset (advanced past it); U+FFFD for a malformed sequence (a stray or
    // truncated byte, an overlong form, a surrogate or a value above U+10FFFF), which advances one byte.
    static char32_t Next(std::string_view text, std::size_t& offset);
    static bool IsValid(std::string_view text);
    // The text with every malformed sequence replaced by U+FFFD; NUL characters stay.
    static std::string Repaired(std::string_view text);
    static void Append(std::string& out, char32_t codePoint);
    static std::size_t CodePointCount(std::string_view text);
};

}  // namespace bw::engine
