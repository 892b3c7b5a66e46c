#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutWatch.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/TextRun.h"
#include "engine/ui/TextStyleSheet.h"

namespace bw::engine {

// A text in the game's font, with rich-text tags (styles from a sheet, colours, bold, inline sprites),
// wrapped to the node's width and placed by its alignment. Font size is in canvas units.
class Text final : public Graphic {
public:
    int fontSize = 24;
    bool bold = false;
    bool wrap = true;
    bool richText = true;
    TextAnchor alignment = TextAnchor::UpperLeft;
    const TextStyleSheet* styleSheet = nullptr;

    Text() : Graphic(true) {}
    const std::string& GetText() const { return text; }
    void SetText(std::string value);
    // What the player reads: the text without its tags.
    std::string PlainText() const;
    const std::vector<TextRun>& Runs() const;
    // The length of a text in UTF-16 code units, the measure of a typed text's length.
    static size_t Utf16Length(std::string_view value);
    // The start of `value` that a typewriter shows after `units` UTF-16 code units of it: whole characters
    // only, and (with rich text) whole tags, so that a half-typed text never shows half a tag; a tag is
    // shown once typing reaches its first character.
    static std::string Reveal(std::string_view value, size_t units, bool rich = true);

    void Draw(UiContext& context, const RectF& screenRect, float groupAlpha) override;
    std::optional<LayoutSizes> Sizes(UiContext& context, float width) override;
    bool TakeLayoutChange() override { return watch.Take(fontSize, bold, wrap, richText, styleSheet); }

private:
    struct Key {
        float width = -1;
        int pixelSize = 0;
        bool wrap = true;
        bool bold = false;
        int fontGeneration = 0;
        bool operator==(const Key&) const = default;
    };
    // One layout for drawing at the node's width, one unwrapped for measuring the natural width.
    struct Cache {
        TextLayout layout;
        Key key;
        bool dirty = true;
    };
    const TextLayout& LayoutFor(UiContext& context, float maxWidthPixels, int pixelSize, Cache& cache);

    std::string text;
    mutable std::vector<TextRun> runs;
    mutable bool runsDirty = true;
    mutable const TextStyleSheet* parsedWith = nullptr;
    mutable bool parsedRich = true;
    Cache shown;
    Cache unwrapped;
    LayoutWatch<int, bool, bool, bool, const TextStyleSheet*> watch;
};

}  // namespace bw::engine
