#pragma once

#include <string>
#include <string_view>

#include "engine/text/Culture.h"

namespace bw::engine {

// Letter case of texts: culture rules through ICU, and names turned into snake case keys.
class TextCase {
public:
    static std::string ToUpper(std::string_view text, const Culture& culture = Culture::Current()) {
        return culture.ToUpper(text);
    }
    static std::string ToLower(std::string_view text, const Culture& culture = Culture::Current()) {
        return culture.ToLower(text);
    }
    // "HTMLParser" -> "html_parser", "BuildStart" and "Build Start" -> "build_start",
    // "level2Up" -> "level_2_up"; a leading blank gives a leading "_".
    static std::string ToSnakeCase(std::string_view text);
};

}  // namespace bw::engine
