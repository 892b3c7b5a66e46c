/*
 * Reads the pixel size of an SVG from its opening tag without rasterizing it. OfFile loads a
 * limited piece from the start of the file, OfText cuts out the svg tag, and Attribute parses
 * width and height from it. Whatever cannot be read as a plain size gives nothing, which leaves
 * the caller to find the size another way.
 */
#include "engine/render/SvgSize.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <string>

namespace bw::engine {
namespace {

// The limit itself is allowed. It also keeps the conversion to int in range.
constexpr double MaxSide = 16384;

// The value of `name="…"` (or single-quoted) within one tag's text, as a positive number of pixels.
std::optional<int> Attribute(std::string_view tag, std::string_view name) {
    // Goes on after a partial match: in stroke-width="2" the name follows a '-', so the search
    // moves to the next one.
    for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        // A whole attribute name: preceded by a blank, followed by '='.
        if (at == 0 ||
            (tag[at - 1] != ' ' && tag[at - 1] != '\n' && tag[at - 1] != '\t' && tag[at - 1] != '\r'))
            continue;
        std::size_t next = at + name.size();
        if (next + 1 >= tag.size() || tag[next] != '=' || (tag[next + 1] != '"' && tag[next + 1] != '\''))
            continue;
        const char quote = tag[next + 1];
        const std::size_t begin = next + 2;
        const std::size_t end = tag.find(quote, begin);
        if (end == std::string_view::npos) return std::nullopt;
        std::string_view value = tag.substr(begin, end - begin);
        // "12.2px" loses its unit, is parsed as 12.2 and ends as 13.
        if (value.ends_with("px")) value.remove_suffix(2);
        double number = 0;
        const auto [rest, error] = std::from_chars(value.data(), value.data() + value.size(), number);
        // The whole value has to be a number, so "100%" and "10em" are refused. Writing !(number >
        // 0) also turns away NaN.
        if (error != std::errc() || rest != value.data() + value.size() || !(number > 0) || number > MaxSide)
            return std::nullopt;
        // The image loader rasterizes a fractional size at the next whole pixel.
        return static_cast<int>(std::ceil(number));
    }
    return std::nullopt;
}

}  // namespace

std::optional<glm::ivec2> SvgSize::OfText(std::string_view header) {
    const std::size_t open = header.find("<svg");
    if (open == std::string_view::npos) return std::nullopt;
    const std::size_t close = header.find('>', open);
    if (close == std::string_view::npos) return std::nullopt;
    // Skips the four characters of "<svg" but keeps the blank after them, which Attribute needs
    // before the first name.
    const std::string_view tag = header.substr(open + 4, close - open - 4);
    const auto width = Attribute(tag, "width");
    const auto height = Attribute(tag, "height");
    if (!width || !height) return std::nullopt;
    return glm::ivec2(*width, *height);
}

std::optional<glm::ivec2> SvgSize::OfFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string header(MaxHeaderBytes, '\0');
    in.read(header.data(), static_cast<std::streamsize>(header.size()));
    // A file shorter than the buffer is cut to the bytes read, so the padding is not searched.
    header.resize(static_cast<std::size_t>(in.gcount()));
    return OfText(header);
}

}  // namespace bw::engine
