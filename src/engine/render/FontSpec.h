#pragma once

namespace bw::engine {

// Which face of the game's font and at which pixel size.
struct FontSpec {
    int size = 16;
    bool bold = false;
    bool operator==(const FontSpec&) const = default;
};

}  // namespace bw::engine
