#pragma once

#include <array>
#include <string>

#include <glm/vec2.hpp>

#include "engine/world/Renderer.h"

namespace bw::engine {

struct Sprite;

// A sprite of the world's sprite library standing in its object's local x-y plane: its size is its
// pixels over `pixelsPerUnit` times the object's scale, its pivot (0 to 1 of its width and height, from
// the bottom left) sits at the object's position, and it turns with its object. A sprite that the
// library lacks is logged once, with the object and the name, and nothing is drawn.
class SpriteRenderer final : public Renderer {
public:
    bool flipX = false;
    bool flipY = false;
    glm::vec2 pivot{0.5f, 0.0f};
    float pixelsPerUnit = 32;

    const std::string& SpriteName() const { return spriteName; }
    // Swaps the sprite shown (an empty name shows nothing).
    void SetSprite(std::string name);

    void Prepare(WorldDrawContext& context) override { Resolve(context.sprites); }
    Bounds WorldBounds() const override;
    void Draw(WorldDrawContext& context) override;

    void Fields(FieldVisitor& v) override;

private:
    // The sprite of this name, looked up once per name; nullptr when missing.
    const Sprite* Resolve(const SpriteLibrary* library);
    // The four corners in the world (bottom left, top left, top right, bottom right).
    std::array<glm::vec3, 4> Corners() const;

    std::string spriteName;
    const Sprite* sprite = nullptr;
    const SpriteLibrary* resolvedFrom = nullptr;
    bool resolved = false;
    glm::vec2 size{0, 0};
};

}  // namespace bw::engine
