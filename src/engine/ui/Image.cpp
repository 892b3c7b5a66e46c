/*
 * Draws an image in one of two ways: directly through the renderer in screen space, or as a
 * four-vertex mesh in local space. Both paths read the same public fill fields, clamp the amount
 * on each use and cut rectangle and texture region by the same fraction, so a partial fill crops
 * the sprite instead of squeezing it. The sprite's own size is what the image reports to layout.
 */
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
        // The top edge moves while the height is still full: y 100, height 80 and fill 0.25 give y
        // 160, height 20.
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

bool Image::PopulateMesh(UiContext&, const RectF& localRect, float groupAlpha, UiMesh& mesh) {
    const float fill = fillMethod == FillMethod::None ? 1.0f : std::clamp(fillAmount, 0.0f, 1.0f);
    RectF r = localRect;
    // Texture coordinates of the sprite's region; rows of the texture run downwards.
    const float tw = HasSprite() ? static_cast<float>(sprite.texture->Width()) : 1.0f;
    const float th = HasSprite() ? static_cast<float>(sprite.texture->Height()) : 1.0f;
    RectF uv = HasSprite() ? RectF{sprite.region.x / tw, sprite.region.y / th, sprite.region.w / tw,
                                   sprite.region.h / th}
                           : RectF{0, 0, 1, 1};
    if (fillMethod == FillMethod::Horizontal) {
        r.w *= fill;
        uv.w *= fill;
    } else if (fillMethod == FillMethod::Vertical) {
        r.h *= fill;
        uv.y += uv.h * (1 - fill);
        uv.h *= fill;
    }
    const Color c = DisplayColor(groupAlpha);
    mesh.Clear();
    // Local y runs up while texture rows run down, so the bottom vertices take the region's YMax.
    // A fill of 0 still yields four vertices, with no area.
    mesh.vertices = {{{r.XMin(), r.YMin(), 0}, c, {uv.XMin(), uv.YMax()}},
                     {{r.XMin(), r.YMax(), 0}, c, {uv.XMin(), uv.YMin()}},
                     {{r.XMax(), r.YMax(), 0}, c, {uv.XMax(), uv.YMin()}},
                     {{r.XMax(), r.YMin(), 0}, c, {uv.XMax(), uv.YMax()}}};
    mesh.AddTriangle(0, 1, 2);
    mesh.AddTriangle(2, 3, 0);
    return true;
}

std::optional<LayoutSizes> Image::Sizes(UiContext&, float) {
    // Without a sprite there is no natural size to report.
    if (!HasSprite()) return std::nullopt;
    return LayoutSizes{{0, 0}, {sprite.Width(), sprite.Height()}, {0, 0}};
}

}  // namespace bw::engine
