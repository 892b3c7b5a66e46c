/*
 * Lays a text out in font units at draw time and converts the result to pixels for drawing and to
 * world units for the bounds. Draw stores the world size that WorldBounds reads, so the bounds
 * describe the last layout and not a change made since. Both place the block by the same anchor
 * fractions.
 */
#include "engine/world/WorldText.h"

#include <cmath>

#include "engine/reflect/NamedEnumField.h"
#include "engine/render/ColorField.h"

namespace bw::engine {

void WorldText::Fields(FieldVisitor& v) {
    Renderer::Fields(v);
    std::string value = text.GetText();
    // The visitor works on a copy, which goes back through SetText only when the visitor returns
    // true.
    if (v("Text", value)) text.SetText(value);
    v("FontSize", fontSize);
    v("CharacterSize", characterSize);
    v("Width", width);
    v("Bold", bold);
    VisitNamedEnum(v, "Anchor", anchor,
                   {{"UpperLeft", TextAnchor::UpperLeft},
                    {"UpperCenter", TextAnchor::UpperCenter},
                    {"UpperRight", TextAnchor::UpperRight},
                    {"MiddleLeft", TextAnchor::MiddleLeft},
                    {"MiddleCenter", TextAnchor::MiddleCenter},
                    {"MiddleRight", TextAnchor::MiddleRight},
                    {"LowerLeft", TextAnchor::LowerLeft},
                    {"LowerCenter", TextAnchor::LowerCenter},
                    {"LowerRight", TextAnchor::LowerRight}});
}

Bounds WorldText::WorldBounds() const {
    const glm::vec3 at = Object().GetTransform().Position();
    // The text stands in the x-y plane, its anchor at the object's position.
    const glm::vec2 min{at.x - worldSize.x * AnchorColumn(anchor),
                        at.y - worldSize.y * (1 - AnchorRow(anchor))};
    // A size of 4 by 2 at (10, 5) with column 0.5 and row 0 spans (8, 3) to (12, 5): row 0 hangs
    // the text below its anchor.
    return Bounds::FromMinMax({min.x, min.y, at.z}, {min.x + worldSize.x, min.y + worldSize.y, at.z});
}

void WorldText::Draw(WorldDrawContext& context) {
    // Written as a negated comparison so that NaN is refused too; the wrap width below divides by
    // this value.
    if (text.GetText().empty() || !(characterSize > 0)) return;
    const glm::vec3 scale = Object().GetTransform().LossyScale();
    UiContext ui{context.renderer.Fonts(), context.sprites};
    ui.renderer = &context.renderer;
    // Pixels per font unit on screen.
    ui.scale = context.camera.Zoom() * characterSize * std::abs(scale.y);
    if (!(ui.scale > 0)) return;
    text.fontSize = fontSize;
    text.bold = bold;
    text.wrap = width > 0;
    text.alignment = anchor;
    // A width of 6 with characters of 0.02 wraps at 300 font units; 0 means no wrapping.
    const float wrapUnits = width > 0 ? width / characterSize : 0;
    const auto sizes = text.Sizes(ui, wrapUnits);
    // A wrapped text takes the whole wrap width, even when its lines are shorter, so the anchor
    // column is measured across that width.
    const glm::vec2 units =
        sizes ? glm::vec2(wrapUnits > 0 ? wrapUnits : sizes->preferred.x, sizes->preferred.y)
              : glm::vec2(0, 0);
    worldSize = units * characterSize * glm::vec2(std::abs(scale.x), std::abs(scale.y));
    const glm::vec2 pixels = units * ui.scale;
    const glm::vec2 at = context.ToScreen(Object().GetTransform().Position());
    const RectF rect{at.x - pixels.x * AnchorColumn(anchor), at.y - pixels.y * AnchorRow(anchor), pixels.x,
                     pixels.y};
    text.color = PassColor(SharedMaterial(), context.lighting.At(SortPoint()));
    text.Draw(ui, rect, 1);
}

}  // namespace bw::engine
