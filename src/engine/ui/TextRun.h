#pragma once

#include <optional>
#include <string>

#include "engine/render/Color.h"

namespace bw::engine {

// A stretch of text with one look, or one inline sprite (sprite set, text empty). A sprite with tint takes
// the colour of the text around it.
struct TextRun {
    std::string text;
    std::optional<Color> color;
    bool bold = false;
    std::string sprite;
    bool spriteTint = false;
};

}  // namespace bw::engine
