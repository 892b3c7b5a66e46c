/*
 * Draws a quad by one of two paths. An unflipped, axis-aligned quad becomes a plain rectangle for
 * DrawSprite or FillRect; anything else becomes four vertices and two triangles, with texture
 * coordinates taken from the sprite's region.
 */
#include "engine/world/SpriteQuad.h"

#include <cmath>
#include <utility>

namespace bw::engine::SpriteQuad {
namespace {

constexpr float Tolerance = 0.01f;

// Besides straight edges this asks for left before right and top above bottom, with y running
// downwards, so a quad mirrored by its transform takes the triangle path.
bool Upright(const std::array<glm::vec2, 4>& c) {
    return std::abs(c[0].x - c[1].x) < Tolerance && std::abs(c[2].x - c[3].x) < Tolerance &&
           std::abs(c[1].y - c[2].y) < Tolerance && std::abs(c[0].y - c[3].y) < Tolerance &&
           c[0].x < c[3].x && c[1].y < c[0].y;
}

}  // namespace

void Draw(IRenderer& renderer, const Sprite* sprite, const std::array<glm::vec2, 4>& corners, Color color,
          bool flipX, bool flipY) {
    if (color.a <= 0) return;
    const bool textured = sprite && sprite->texture;
    if (!flipX && !flipY && Upright(corners)) {
        // Top left and bottom right are the smallest and largest corners once Upright holds.
        const RectF dst = RectF::FromMinMax(corners[1], corners[3]);
        if (textured) {
            renderer.DrawSprite(*sprite, dst, color);
        } else {
            renderer.FillRect(dst, color);
        }
        return;
    }
    // Texture rows run downwards: the bottom corners take the region's lower edge.
    float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
    if (textured) {
        const float tw = static_cast<float>(sprite->texture->Width());
        const float th = static_cast<float>(sprite->texture->Height());
        u0 = sprite->region.XMin() / tw;
        u1 = sprite->region.XMax() / tw;
        v0 = sprite->region.YMin() / th;
        v1 = sprite->region.YMax() / th;
    }
    // A flip swaps texture edges and leaves the corners alone, so the sprite covers the same
    // screen area.
    if (flipX) std::swap(u0, u1);
    if (flipY) std::swap(v0, v1);
    const std::array<Vertex, 4> vertices{
        Vertex{corners[0], color, {u0, v1}}, Vertex{corners[1], color, {u0, v0}},
        Vertex{corners[2], color, {u1, v0}}, Vertex{corners[3], color, {u1, v1}}};
    static constexpr std::array<int, 6> Indices{0, 1, 2, 2, 3, 0};
    renderer.DrawGeometry(textured ? sprite->texture.get() : nullptr, vertices, Indices);
}

}  // namespace bw::engine::SpriteQuad
