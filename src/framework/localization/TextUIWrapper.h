#pragma once

#include <string>

#include "engine/ui/Text.h"
#include "framework/localization/TextComponentWrapper.h"

namespace bw {

// The UI toolkit's text: its text, and its enabled flag as the visibility.
class TextUIWrapper final : public TextComponentWrapper {
public:
    explicit TextUIWrapper(engine::Text& text) : text(text) {}

    std::string Text() const override { return text.GetText(); }
    void SetText(std::string value) override { text.SetText(std::move(value)); }
    TextComponent Component() const override { return &text; }
    bool IsVisible() const override { return text.IsEnabled(); }
    void SetIsVisible(bool visible) override { text.SetEnabled(visible); }

private:
    engine::Text& text;
};

// The engine lays out every UI text with one text component, so the text-rendering toolkit's UI text is the
// same component and its adapter the same adapter.
using ToolkitUITextWrapper = TextUIWrapper;

}  // namespace bw
