#pragma once

#include <string>

#include "engine/world/WorldText.h"
#include "framework/localization/TextComponentWrapper.h"

namespace bw {

// The engine's text standing in the world: its text, and the enabled flag of the renderer that draws it as
// the visibility. The world text is its own renderer, so a text always has one.
class WorldTextWrapper final : public TextComponentWrapper {
public:
    explicit WorldTextWrapper(engine::WorldText& text) : text(text) {}

    std::string Text() const override { return text.GetText(); }
    void SetText(std::string value) override { text.SetText(std::move(value)); }
    TextComponent Component() const override { return &text; }
    bool IsVisible() const override { return text.Enabled(); }
    void SetIsVisible(bool visible) override { text.SetEnabled(visible); }

private:
    engine::WorldText& text;
};

// The engine has one world-space text, so the text-rendering toolkit's world text is the same component and
// its adapter the same adapter.
using ToolkitWorldTextWrapper = WorldTextWrapper;

}  // namespace bw
