#pragma once

#include <filesystem>
#include <map>
#include <string_view>
#include <utility>

#include <glm/vec2.hpp>

#include "engine/render/FontFace.h"

typedef struct _TTF_Font TTF_Font;

namespace bw::engine {

// The game's fonts (DejaVu Sans, regular and bold, Latin and Cyrillic), opened once per size. Hinting is
// fixed so that a text measures and renders the same on every run. Needs no window: the null renderer
// measures with the same fonts, so layout does not depend on whether anything is drawn.
class FontLibrary {
public:
    explicit FontLibrary(std::filesystem::path fontDir = DefaultFontDir());
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The fonts found when the build was configured.
    static std::filesystem::path DefaultFontDir();

    // Nothing when the font file cannot be opened (logged once per face).
    TTF_Font* Get(FontFace face);
    // Width and height in pixels of one line of UTF-8 text.
    glm::ivec2 Measure(FontFace face, std::string_view utf8);
    int LineHeight(FontFace face);
    int Ascent(FontFace face);
    // Drops every opened font with its glyphs; they are opened and filled again on next use. Rendered text
    // and text layouts made before are stale from then on: they compare the generation.
    void ClearGlyphs();
    int Generation() const { return generation; }
    // How many faces are open, with glyphs made.
    size_t OpenFaceCount() const { return fonts.size(); }

private:
    std::filesystem::path fontDir;
    std::map<std::pair<int, bool>, TTF_Font*> fonts;
    bool ttfReady;
    int generation = 0;
};

}  // namespace bw::engine
