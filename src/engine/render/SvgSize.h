#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include <glm/vec2.hpp>

namespace bw::engine {

// The pixel size an SVG picture declares in the width and height of its root element, read without
// drawing it: a renderer that draws nothing needs only the size, and drawing every picture of the game
// would cost most of a headless start. Only positive numbers of pixels (optionally "px"; a fraction is
// the next whole pixel, as the image loader draws it) count; anything else, or a root element that does
// not begin within the first few kilobytes, gives no size.
class SvgSize {
public:
    static constexpr std::size_t MaxHeaderBytes = 4096;

    static std::optional<glm::ivec2> OfFile(const std::filesystem::path& file);
    static std::optional<glm::ivec2> OfText(std::string_view header);
};

}  // namespace bw::engine
