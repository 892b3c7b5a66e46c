#include "engine/ui/Image.h"

#include <algorithm>

namespace bw::engine {

void Image::Draw(UiContext& context, const RectF& screenRect, float groupAlpha) {
    const Color c = DisplayColor(groupAlpha);
    if (c.a <= 0 || !context.renderer) return;
    const float fill = fillMethod == FillMethod::None ? 1.0f : std::clamp(fillAmount, 0.0f, 1.0f);
    if (fill <= 0) return;
    RectF dst = screenRect;
    RectF src = sprite.region;
    if (fillMethod == FillMethod::Horizontal) {
        dst.w *= fill;
        src.w *= fill;
    } else if (fillMethod == FillMethod::Vertical) {
        // Fills from the bottom up: screen y grows downwards, texture rows too.
        dst.y += dst.h * (1 - fill);
        dst.h *= fill;
        src.y += src.h * (1 - fill);
        src.h *= fill;
    }
    if (HasSprite()) {
        context.renderer->DrawSprite(Sprite{sprite.name, sprite.texture, src}, dst, c);
    } else {
        context.renderer->FillRect(dst, c);
    }
}

std::optional<LayoutSizes> Image::Sizes(UiContext&, float) {
    if (!HasSprite()) return std::nullopt;
    return LayoutSizes{{0, 0}, {sprite.Width(), sprite.Height()}, {0, 0}};
}

}  // namespace bw::engine
