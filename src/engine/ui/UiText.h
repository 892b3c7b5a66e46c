#pragma once

#include <string>

#include "engine/render/Color.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiWidget.h"

namespace bw::engine {

// A text on the object's UI node: its (rich) text, size, colour and alignment.
class UiText final : public UiWidget<Text> {
public:
    std::string text;
    int fontSize = 24;
    Color color = Color::White();
    TextAnchor alignment = TextAnchor::UpperLeft;

    void Fields(FieldVisitor& v) override;

protected:
    void Apply(Text& target) override;
};

}  // namespace bw::engine
