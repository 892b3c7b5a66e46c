#pragma once

#include <array>

#include <glm/vec2.hpp>

#include "engine/render/IRenderer.h"

namespace bw::engine {

// One sprite (or, without one, a plain colour) over four screen corners: bottom left, top left, top
// right, bottom right. An upright, unmirrored quad is drawn as a sprite; a turned or flipped one as two
// textured triangles.
namespace SpriteQuad {

void Draw(IRenderer& renderer, const Sprite* sprite, const std::array<glm::vec2, 4>& corners, Color color,
          bool flipX = false, bool flipY = false);

}  // namespace SpriteQuad

}  // namespace bw::engine
