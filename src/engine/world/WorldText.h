#pragma once

#include <string>

#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "engine/world/Renderer.h"

namespace bw::engine {

// A text standing in the world (a sign, a floating number), laid out and drawn by the UI's text: its
// font size is in font units of `characterSize` world units each, `width` (world units, 0 for none) wraps
// it, and `anchor` says which point of the text sits at the object's position.
class WorldText final : public Renderer {
public:
    int fontSize = 24;
    float characterSize = 0.02f;
    float width = 0;
    bool bold = false;
    TextAnchor anchor = TextAnchor::MiddleCenter;

    const std::string& GetText() const { return text.GetText(); }
    void SetText(std::string value) { text.SetText(std::move(value)); }

    // Until the text is first drawn, only its anchor point.
    Bounds WorldBounds() const override;
    void Draw(WorldDrawContext& context) override;

    void Fields(FieldVisitor& v) override;

private:
    Text text;
    // The size last laid out, in world units.
    glm::vec2 worldSize{0, 0};
};

}  // namespace bw::engine
