#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/TextRun.h"
#include "engine/ui/TextStyleSheet.h"

namespace bw::engine {

// Reads the rich-text tags of the UI: <b>…</b>, <color=#RRGGBB[AA]>…</color>, <style=Name>…</style> from
// a style sheet, <sprite name=X> and <sprite tint=1 name=X> (values may be quoted). Colours nest. A tag
// it does not know stays in the text as written; a style the sheet lacks is dropped.
class RichTextParser {
public:
    static std::vector<TextRun> Parse(std::string_view text, const TextStyleSheet* styles = nullptr);
    // The text without its tags and sprites.
    static std::string PlainText(const std::vector<TextRun>& runs);
};

}  // namespace bw::engine
