#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "engine/render/Sprite.h"

namespace bw::engine {
class SceneObject;
class Texture;
}  // namespace bw::engine

namespace bw {

// The data of one native-ad button as a native network hands it over: the ad's image and texts, what a
// press does, and how the network makes the game's icon and label objects clickable.
struct KorvenitButton {
    // Where a sprite of the ad's image is held: at its centre.
    static constexpr glm::vec2 SpritePivot{0.5f, 0.5f};

    std::shared_ptr<const engine::Texture> Texture;
    std::string Text;
    std::string Text2;
    std::string CallToActionText;
    std::function<void()> Action;
    std::function<void(engine::SceneObject&)> RegisterIconAsClickable;
    std::function<void(engine::SceneObject&)> RegisterLabelAsClickable;

    // A sprite of the whole image, drawn with its pivot at SpritePivot; none without an image.
    std::optional<engine::Sprite> MakeSprite() const;
    // Takes the click area (its colliders) off an object that a network made clickable; they go at the
    // end of the frame. The object and its other components stay.
    static void RemoveClickArea(engine::SceneObject& object);
};

}  // namespace bw
