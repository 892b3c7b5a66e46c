#pragma once

#include <string>
#include <string_view>

namespace bw {

// Names turned into analytics keys and screen names stripped down.
class StringExtensions {
public:
    // "HTMLParser" -> "html_parser", "BuildStart" and "Build Start" -> "build_start", "level2Up" ->
    // "level_2_up"; a leading blank gives a leading "_".
    static std::string ToSnakeCase(std::string_view src);
    // Only the letters (and combining marks): every run of non-word characters, underscores and digits
    // removed.
    static std::string ToOnlyLetters(std::string_view str);
    // Only the decimal digits.
    static std::string ToOnlyDigits(std::string_view str);
};

}  // namespace bw
