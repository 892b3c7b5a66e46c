/*
 * Awake finds the image component, Start makes the first draw, and each draw sets both the sprite
 * name on that component and the picture on its widget.
 */
#include "framework/scene_tools/RandomSpriteImage.h"

#include "engine/objects/World.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiImage.h"
#include "foundation/ExtensionsList.h"

namespace bw {

void RandomSpriteImage::Fields(engine::FieldVisitor& v) {
    v("sprites", sprites);
}

void RandomSpriteImage::Awake() {
    image = Object().GetComponent<engine::UiImage>();
    if (!image) SetEnabled(false);
}

void RandomSpriteImage::Start() {
    Randomize();
}

void RandomSpriteImage::Randomize() {
    // Also covers a call made before Awake has found the image.
    engine::Image* widget = image ? image->Get() : nullptr;
    if (!widget) return;
    image->sprite = ExtensionsList::GetRandom(sprites);
    const auto* library = GetWorld().Services().Find<engine::SpriteLibrary>();
    const engine::Sprite* found = library && !image->sprite.empty() ? library->Find(image->sprite) : nullptr;
    if (!found && !image->sprite.empty())
        engine::Log::Error("No sprite named " + image->sprite, Object().Name());
    // An unknown name is logged and clears the widget, so the former picture does not linger; an
    // empty name clears it silently.
    widget->sprite = found ? *found : engine::Sprite{};
}

}  // namespace bw
