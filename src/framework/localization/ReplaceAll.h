#pragma once

#include <string>
#include <string_view>

namespace bw {

// Every occurrence of `token` (not empty) replaced by `replacement`, left to right; replaced text is not
// searched again.
inline std::string ReplaceAll(std::string_view text, std::string_view token, std::string_view replacement) {
    std::string result;
    result.reserve(text.size());
    size_t from = 0;
    for (size_t at = text.find(token); at != std::string_view::npos; at = text.find(token, from)) {
        result.append(text.substr(from, at - from));
        result.append(replacement);
        from = at + token.size();
    }
    result.append(text.substr(from));
    return result;
}

}  // namespace bw
