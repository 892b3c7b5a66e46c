#include "engine/ui/Text.h"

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
    for (const auto& line : lines.Lines()) {
        const float x = std::round(screenRect.x + (screenRect.w - line.width) * AnchorColumn(alignment));
        for (const auto& piece : line.pieces) {
            Color c = base;
            if (piece.color) {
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

std::optional<LayoutSizes> Text::Sizes(UiContext& context, float width) {
    const int pixelSize = PixelSize(fontSize, context.scale);
    const float scale = context.scale > 0 ? context.scale : 1.0f;
    const glm::vec2 natural = LayoutFor(context, 1e9f, pixelSize, unwrapped).Size();
    const float wrappedHeight =
        wrap && width > 0 ? LayoutFor(context, width * scale, pixelSize, shown).Size().y : natural.y;
    return LayoutSizes{{0, 0}, {natural.x / scale, wrappedHeight / scale}, {0, 0}};
}

}  // namespace bw::engine
