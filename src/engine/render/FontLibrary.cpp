/*
 * Opens fonts through SDL_ttf on first use and answers text measurements from them. Every query
 * goes through Get, which fills the map that ClearGlyphs empties; the generation counter tells
 * holders of rendered text that their results are out of date.
 */
#include "engine/render/FontLibrary.h"

#include <SDL_ttf.h>

#include <string>

#include "BuildPaths.h"
#include "engine/log/Log.h"

namespace bw::engine {

std::filesystem::path FontLibrary::DefaultFontDir() {
    return BW_FONT_DIR;
}

FontLibrary::FontLibrary(std::filesystem::path fontDir)
    : fontDir(std::move(fontDir)), ttfReady(TTF_Init() == 0) {
    if (!ttfReady) Log::Error(std::string("SDL_ttf could not start: ") + TTF_GetError(), "FontLibrary");
}

FontLibrary::~FontLibrary() {
    // Fonts have to be closed while SDL_ttf is still running, so this comes before TTF_Quit.
    ClearGlyphs();
    if (ttfReady) TTF_Quit();
}

void FontLibrary::ClearGlyphs() {
    for (auto& [key, font] : fonts) {
        if (font) TTF_CloseFont(font);
    }
    fonts.clear();
    ++generation;
}

TTF_Font* FontLibrary::Get(FontFace face) {
    const auto key = std::make_pair(face.size, face.bold);
    if (auto it = fonts.find(key); it != fonts.end()) return it->second;
    TTF_Font* font = nullptr;
    if (ttfReady && face.size > 0) {
        const auto file = fontDir / (face.bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf");
        font = TTF_OpenFont(file.string().c_str(), face.size);
        if (font) {
            TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
            TTF_SetFontKerning(font, 1);
        } else {
            Log::Error("Font " + file.string() + " could not be opened: " + TTF_GetError(), "FontLibrary");
        }
    }
    // A null is stored too, so a face that failed is neither tried nor logged again until
    // ClearGlyphs empties the map.
    fonts.emplace(key, font);
    return font;
}

glm::ivec2 FontLibrary::Measure(FontFace face, std::string_view utf8) {
    TTF_Font* font = Get(face);
    // Empty text still has the height of a line, so an empty label keeps its place in a layout.
    if (!font || utf8.empty()) return {0, font ? TTF_FontHeight(font) : 0};
    int w = 0, h = 0;
    const std::string text(utf8);
    if (TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return {0, TTF_FontHeight(font)};
    return {w, h};
}

int FontLibrary::LineHeight(FontFace face) {
    TTF_Font* font = Get(face);
    // Without a font the pixel size stands in, so lines still advance.
    return font ? TTF_FontLineSkip(font) : face.size;
}

int FontLibrary::Ascent(FontFace face) {
    TTF_Font* font = Get(face);
    return font ? TTF_FontAscent(font) : face.size;
}

}  // namespace bw::engine
