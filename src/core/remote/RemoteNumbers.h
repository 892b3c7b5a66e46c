#pragma once

#include <optional>
#include <string_view>

namespace bw {

// The plain remote keys whose number becomes a period of the game. The service's text is outside input:
// a number that no such period can be (not a number, infinite, negative, longer than a century, or shorter
// than a second where the period cannot be) is refused with a warning naming the key, so that its reader
// falls back as it does for a text that does not parse, and it is neither saved nor applied. Keys not listed
// here are read as they come.
class RemoteNumbers {
public:
    // The number of `text` for `key`: nothing when the text does not parse (quietly) or when the number is
    // refused (with the warning).
    static std::optional<double> Read(std::string_view key, std::string_view text);
    // Whether `text` parses as a number that `key` cannot take; the refusal is logged.
    static bool IsRefused(std::string_view key, std::string_view text);
};

}  // namespace bw
