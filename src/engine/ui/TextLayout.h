#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/FontLibrary.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/TextRun.h"

namespace bw::engine {

// Rich text broken into lines at one pixel size: words wrap at the width (when wrapping), "\n" always
// breaks, an inline sprite is a square as high as the font's ascent. Positions in pixels from the top left.
class TextLayout {
public:
    struct Piece {
        std::string text;  // empty for a sprite
        const Sprite* sprite = nullptr;
        bool bold = false;
        bool tint = false;
        std::optional<Color> color;
        float x = 0;
        float width = 0;
    };
    struct Line {
        std::vector<Piece> pieces;
        float width = 0;
    };

    void Build(const std::vector<TextRun>& runs, FontLibrary& fonts, const SpriteLibrary* sprites,
               int pixelSize, bool bold, float maxWidth, bool wrap);

    const std::vector<Line>& Lines() const { return lines; }
    float LineHeight() const { return lineHeight; }
    float SpriteSize() const { return spriteSize; }
    int PixelSize() const { return pixelSize; }
    glm::vec2 Size() const;

private:
    void Place(Piece piece, float maxWidth, bool wrap);

    std::vector<Line> lines;
    float lineHeight = 0;
    float spriteSize = 0;
    int pixelSize = 0;
};

}  // namespace bw::engine
