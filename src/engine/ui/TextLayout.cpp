/*
 * Breaks styled runs into positioned pieces, line by line. Build cuts each run into words, single
 * spaces and line breaks and measures them; Place appends a piece to the last line or starts a new
 * one. Build resets the lines and metrics first, so one layout can be built repeatedly.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

namespace bw::engine {
namespace {

bool IsSpace(const std::string& s) {
    return s == " ";
}

}  // namespace

void TextLayout::Build(const std::vector<TextRun>& runs, FontLibrary& fonts, const SpriteLibrary* sprites,
                       int size, bool bold, float maxWidth, bool wrap) {
    pixelSize = size;
    // Place needs a last line to append to, and empty text is still one line high.
    lines.assign(1, Line{});
    lineHeight = static_cast<float>(fonts.LineHeight({size, bold}));
    spriteSize = static_cast<float>(fonts.Ascent({size, bold}));
    for (const TextRun& run : runs) {
        const bool runBold = bold || run.bold;
        if (!run.sprite.empty()) {
            const Sprite* sprite = sprites ? sprites->Find(run.sprite) : nullptr;
            if (!sprite) continue;
            const float w = spriteSize * sprite->Aspect();
            Place(Piece{{}, sprite, runBold, run.spriteTint, run.color, 0, w}, maxWidth, wrap);
            continue;
        }
        // Words, single spaces and line breaks, each measured on its own.
        size_t i = 0;
        const std::string& t = run.text;
        while (i < t.size()) {
            if (t[i] == '\n') {
                lines.push_back(Line{});
                ++i;
                continue;
            }
            size_t end = i + 1;
            if (t[i] != ' ') {
                while (end < t.size() && t[end] != ' ' && t[end] != '\n') ++end;
            }
            std::string word = t.substr(i, end - i);
            const float w = static_cast<float>(fonts.Measure({size, runBold}, word).x);
            Place(Piece{std::move(word), nullptr, runBold, false, run.color, 0, w}, maxWidth, wrap);
            i = end;
        }
    }
}

void TextLayout::Place(Piece piece, float maxWidth, bool wrap) {
    Line* line = &lines.back();
    const bool space = IsSpace(piece.text);
    // With a maximum of 100, a word of 60, a space of 10 and a word of 50 would reach 120: the
    // space is removed, the first line ends at 60 and the second word moves down. A word too wide
    // for an empty line stays there unbroken.
    if (wrap && !space && !line->pieces.empty() && line->width + piece.width > maxWidth + 0.01f) {
        // Trailing spaces of the full line do not count towards its width.
        while (!line->pieces.empty() && IsSpace(line->pieces.back().text)) {
            line->width -= line->pieces.back().width;
            line->pieces.pop_back();
        }
        lines.push_back(Line{});
        // push_back may move the lines in memory, so the pointer is fetched again.
        line = &lines.back();
    }
    // When wrapping, spaces at the start of later lines are dropped so that those lines begin
    // flush; the first line keeps its indent.
    if (space && line->pieces.empty() && lines.size() > 1 && wrap) return;
    piece.x = line->width;
    line->width += piece.width;
    line->pieces.push_back(std::move(piece));
}

glm::vec2 TextLayout::Size() const {
    float w = 0;
    for (const auto& line : lines) w = std::max(w, line.width);
    return {w, lineHeight * static_cast<float>(lines.size())};
}

}  // namespace bw::engine
