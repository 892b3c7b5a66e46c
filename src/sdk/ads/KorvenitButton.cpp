/*
 * Turns a native ad's image into a sprite and strips colliders from clickable objects.
 */
#include "sdk/ads/KorvenitButton.h"

#include "engine/objects/SceneObject.h"
#include "engine/objects/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/Texture.h"

namespace bw {

std::optional<engine::Sprite> KorvenitButton::MakeSprite() const {
    if (!Texture) return std::nullopt;
    // The rectangle is in pixels and covers the whole image: a 128 by 64 texture gives {0, 0, 128,
    // 64}.
    return engine::Sprite{
        "KorvenitButton",
        Texture,
        {0, 0, static_cast<float>(Texture->Width()), static_cast<float>(Texture->Height())}};
}

void KorvenitButton::RemoveClickArea(engine::SceneObject& object) {
    for (engine::Collider* collider : object.GetComponents<engine::Collider>())
        object.GetWorld().Destroy(*collider);
}

}  // namespace bw
