/*
 * Finds the named sprite, derives its size in local units and places its corners through the
 * object's transform, for bounds and drawing alike. Resolve is what sets the size, so Prepare has
 * to run before WorldBounds is asked for; otherwise the box is a single point or that of the
 * previous sprite. Draw calls Resolve again, which returns the kept result while name and library
 * are the same.
 */
#include "engine/world/SpriteRenderer.h"

#include "engine/log/Log.h"
#include "engine/reflect/VectorField.h"
#include "engine/render/ColorField.h"
#include "engine/world/SpriteQuad.h"

namespace bw::engine {

void SpriteRenderer::Fields(FieldVisitor& v) {
    Renderer::Fields(v);
    if (v("Sprite", spriteName)) resolved = false;
    v("FlipX", flipX);
    v("FlipY", flipY);
    v("Pivot", pivot);
    v("PixelsPerUnit", pixelsPerUnit);
}

void SpriteRenderer::SetSprite(std::string name) {
    if (name == spriteName) return;
    spriteName = std::move(name);
    resolved = false;
}

const Sprite* SpriteRenderer::Resolve(const SpriteLibrary* library) {
    // A failed lookup is kept as well, so a missing sprite is not searched for and logged on every
    // frame.
    if (resolved && resolvedFrom == library) return sprite;
    resolved = true;
    resolvedFrom = library;
    sprite = library && !spriteName.empty() ? library->Find(spriteName) : nullptr;
    if (!sprite && !spriteName.empty())
        Log::Error("Sprite '" + spriteName + "' is not in the sprite library", Object().ScenePath());
    // A 64 by 32 pixel sprite at 32 pixels per unit is 2 by 1. Zero or negative pixels per unit
    // give size 0 and avoid the division.
    size = sprite && pixelsPerUnit > 0 ? glm::vec2(sprite->Width(), sprite->Height()) / pixelsPerUnit
                                       : glm::vec2(0, 0);
    return sprite;
}

std::array<glm::vec3, 4> SpriteRenderer::Corners() const {
    const glm::mat4 toWorld = Object().GetTransform().LocalToWorld();
    // With pivot (0.5, 0) and size (2, 1) the corners run from (-1, 0) to (1, 1), so the object's
    // position is the middle of the bottom edge.
    const glm::vec2 min = -pivot * size;
    const glm::vec2 max = min + size;
    auto at = [&](float x, float y) { return glm::vec3(toWorld * glm::vec4(x, y, 0, 1)); };
    return {at(min.x, min.y), at(min.x, max.y), at(max.x, max.y), at(max.x, min.y)};
}

Bounds SpriteRenderer::WorldBounds() const {
    const auto corners = Corners();
    Bounds bounds{corners[0], {0, 0, 0}};
    for (const glm::vec3& corner : corners) bounds.Encapsulate(corner);
    return bounds;
}

void SpriteRenderer::Draw(WorldDrawContext& context) {
    const Sprite* shown = Resolve(context.sprites);
    if (!shown) return;
    const auto corners = Corners();
    const std::array<glm::vec2, 4> screen{context.ToScreen(corners[0]), context.ToScreen(corners[1]),
                                          context.ToScreen(corners[2]), context.ToScreen(corners[3])};
    const Color light = context.lighting.At(SortPoint());
    ForEachPass([&](const Material* material) {
        SpriteQuad::Draw(context.renderer, shown, screen, PassColor(material, light), flipX, flipY);
    });
}

}  // namespace bw::engine
