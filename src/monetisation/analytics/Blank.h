#pragma once

#include <algorithm>
#include <cctype>
#include <string>

namespace bw {

// Empty or white space only: a name the editor left unset.
inline bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace bw
