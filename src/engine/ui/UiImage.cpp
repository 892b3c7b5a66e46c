/*
 * Copies the authored image settings to the widget and resolves the sprite's name in the world's
 * library. The name stays in the field, so it can be set before the widget exists and is looked up
 * when Apply runs.
 */
#include "engine/ui/UiImage.h"

#include "engine/objects/World.h"
#include "engine/render/ColorField.h"
#include "engine/render/SpriteLibrary.h"

namespace bw::engine {

void UiImage::Fields(FieldVisitor& v) {
    v("Color", color);
    v("Sprite", sprite);
    v("RaycastTarget", raycastTarget);
    v("FillMethod", fillMethod);
}

void UiImage::Apply(Image& image) {
    image.color = color;
    image.raycastTarget = raycastTarget;
    // The number is taken directly as the enum's value, so it must be one of its methods.
    image.fillMethod = static_cast<Image::FillMethod>(fillMethod);
    ApplySprite(image);
}

void UiImage::SetSprite(const std::string& name) {
    sprite = name;
    if (Image* image = Get()) {
        // Cleared first, so an empty or unknown name does not leave the previous sprite showing.
        image->sprite = {};
        ApplySprite(*image);
    }
}

void UiImage::ApplySprite(Image& image) {
    if (sprite.empty()) return;
    // Without a library (no screen draws this world) there is nothing to look the sprite up in.
    const SpriteLibrary* sprites = GetWorld().Services().Find<SpriteLibrary>();
    if (!sprites) return;
    const Sprite* found = sprites->Find(sprite);
    if (found) {
        image.sprite = *found;
    } else {
        Log::Error("No sprite named " + sprite, Object().Name());
    }
}

}  // namespace bw::engine
