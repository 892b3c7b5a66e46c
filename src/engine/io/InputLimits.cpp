/*
 * Compares sizes and nesting depths with the bounds of one reader and throws InputLimitError when
 * one is passed; a value equal to its bound is accepted.
 */
#include "engine/io/InputLimits.h"

#include <string>

#include "engine/io/InputLimitError.h"

namespace bw::engine {

void InputLimits::CheckSize(std::size_t size, std::string_view source) const {
    if (size <= maxBytes) return;
    throw InputLimitError(std::string(source) + ": " + std::to_string(size) + " bytes are more than the " +
                          std::to_string(maxBytes) + " allowed");
}

void InputLimits::CheckDepth(int depth, std::string_view source) const {
    if (depth <= maxDepth) return;
    throw InputLimitError(std::string(source) + ": nested deeper than " + std::to_string(maxDepth) +
                          " levels");
}

void InputLimits::CheckJsonText(std::string_view text, std::string_view source) const {
    CheckSize(text.size(), source);
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                // Skips the escaped character, so that \" does not end the string.
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // With maxDepth 2, "[[[" throws at the third bracket.
            CheckDepth(++depth, source);
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
}

}  // namespace bw::engine
