/*
 * Turns a tagged string into styled runs, lays them out in pixels and draws them, caching the runs
 * and the layouts. LayoutFor rebuilds a layout when it is marked dirty, the runs are out of date
 * or its key differs. Sizes and Draw share the wrapped layout, while the natural width has a cache
 * of its own, so measuring it does not evict what is drawn. The static helpers count and cut UTF-8
 * text in UTF-16 units.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RichTextParser.h"

namespace bw::engine {
namespace {

int PixelSize(int fontSize, float scale) {
    return std::max(1, static_cast<int>(std::lround(fontSize * scale)));
}

}  // namespace

void Text::SetText(std::string value) {
    if (value == text) return;
    text = std::move(value);
    SetLayoutDirty();
    runsDirty = true;
    // Both layouts are marked because the first one rebuilt clears runsDirty through Runs, and the
    // other could no longer tell from it that the text is new.
    shown.dirty = true;
    unwrapped.dirty = true;
}

const std::vector<TextRun>& Text::Runs() const {
    if (runsDirty || parsedWith != styleSheet || parsedRich != richText) {
        runs = richText ? RichTextParser::Parse(text, styleSheet)
                        : std::vector<TextRun>{TextRun{text, {}, false, {}, false}};
        runsDirty = false;
        parsedWith = styleSheet;
        parsedRich = richText;
    }
    return runs;
}

std::string Text::PlainText() const {
    return RichTextParser::PlainText(Runs());
}

const TextLayout& Text::LayoutFor(UiContext& context, float maxWidthPixels, int pixelSize, Cache& cache) {
    // The font generation is part of the key so that a layout measured under an earlier one is not
    // reused.
    const Key key{maxWidthPixels, pixelSize, wrap, bold, context.fonts.Generation()};
    const bool stale = runsDirty || parsedWith != styleSheet || parsedRich != richText;
    if (cache.dirty || stale || !(key == cache.key)) {
        cache.layout.Build(Runs(), context.fonts, context.sprites, pixelSize, bold, maxWidthPixels, wrap);
        cache.key = key;
        cache.dirty = false;
    }
    return cache.layout;
}

void Text::Draw(UiContext& context, const RectF& screenRect, float groupAlpha) {
    if (!context.renderer) return;
    const Color base = DisplayColor(groupAlpha);
    if (base.a <= 0) return;
    const TextLayout& lines = LayoutFor(context, screenRect.w, PixelSize(fontSize, context.scale), shown);
    const glm::vec2 size = lines.Size();
    // Whole pixels, so that a text looks the same wherever it is placed.
    float y = std::round(screenRect.y + (screenRect.h - size.y) * AnchorRow(alignment));
    // y grows downwards: two lines of 20 in a height of 100, aligned to the middle, start 30 below
    // the top.
    for (const auto& line : lines.Lines()) {
        const float x = std::round(screenRect.x + (screenRect.w - line.width) * AnchorColumn(alignment));
        for (const auto& piece : line.pieces) {
            Color c = base;
            if (piece.color) {
                // A run's own colour is multiplied by the tint and its alpha by the base alpha, so
                // both reach coloured runs as well.
                const Color t = Tint();
                c = {piece.color->r * t.r, piece.color->g * t.g, piece.color->b * t.b,
                     piece.color->a * base.a};
            }
            if (piece.sprite) {
                const Color spriteColor = piece.tint ? c : Color{1, 1, 1, base.a};
                const float top = y + (lines.LineHeight() - lines.SpriteSize()) * 0.5f;
                context.renderer->DrawSprite(
                    *piece.sprite, {x + piece.x, top, piece.width, lines.SpriteSize()}, spriteColor);
            } else if (piece.text != " ") {
                context.renderer->DrawText(piece.text, {lines.PixelSize(), piece.bold}, {x + piece.x, y}, c);
            }
        }
        y += lines.LineHeight();
    }
}

// Layout works in pixels, the result is in canvas units: at scale 2, a width of 100 wraps at 200
// pixels and a height of 60 pixels is returned as 30.
std::optional<LayoutSizes> Text::Sizes(UiContext& context, float width) {
    const int pixelSize = PixelSize(fontSize, context.scale);
    const float scale = context.scale > 0 ? context.scale : 1.0f;
    // The huge width keeps lines from wrapping, so only explicit breaks remain.
    const glm::vec2 natural = LayoutFor(context, 1e9f, pixelSize, unwrapped).Size();
    const float wrappedHeight =
        wrap && width > 0 ? LayoutFor(context, width * scale, pixelSize, shown).Size().y : natural.y;
    return LayoutSizes{{0, 0}, {natural.x / scale, wrappedHeight / scale}, {0, 0}};
}

}  // namespace bw::engine

namespace bw::engine {

namespace {

// The bytes of the UTF-8 sequence that starts with `lead`, and the UTF-16 units of its character.
void Sequence(unsigned char lead, size_t& bytes, size_t& units) {
    // Four-byte characters lie above U+FFFF and take a surrogate pair in UTF-16; shorter ones take
    // one unit.
    bytes = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    units = bytes == 4 ? 2 : 1;
}

}  // namespace

size_t Text::Utf16Length(std::string_view value) {
    size_t units = 0;
    for (size_t i = 0; i < value.size();) {
        size_t bytes = 1, count = 1;
        Sequence(static_cast<unsigned char>(value[i]), bytes, count);
        i += bytes;
        units += count;
    }
    return units;
}

std::string Text::Reveal(std::string_view value, size_t units, bool rich) {
    size_t typed = 0;
    size_t i = 0;
    while (i < value.size() && typed < units) {
        if (rich && value[i] == '<') {
            const size_t close = value.find('>', i);
            if (close != std::string_view::npos) {
                // A tag counts with its brackets and is added whole: with a three-unit tag before
                // "Hi", 1 unit returns the tag alone and 4 return the tag and the H. A '<' that is
                // never closed is typed as an ordinary character.
                typed += Utf16Length(value.substr(i, close + 1 - i));
                i = close + 1;
                continue;
            }
        }
        size_t bytes = 1, count = 1;
        Sequence(static_cast<unsigned char>(value[i]), bytes, count);
        // A two-unit character is taken whole even when one unit is left; the minimum stops a
        // cut-off sequence from stepping past the end.
        i = std::min(value.size(), i + bytes);
        typed += count;
    }
    return std::string(value.substr(0, i));
}

}  // namespace bw::engine
