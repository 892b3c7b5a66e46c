#pragma once

#include "engine/objects/Component.h"
#include "engine/reflect/FieldVisitor.h"

namespace bw {

namespace engine {
class Image;
}

// Keeps an element at the aspect ratio of its image's sprite: by its height, by its width, or fitted into
// or enveloping its parent. Recomputed every frame; it stays enabled only while the element has a parent
// and an image.
class AspectRatioFitterSprite final : public engine::Component {
public:
    enum class AspectMode {
        None = 0,
        WidthControlsHeight = 1,
        HeightControlsWidth = 2,
        FitInParent = 3,
        EnvelopeParent = 4
    };

    AspectMode mode = AspectMode::None;

    // Width over height of the sprite; 1 without image or sprite.
    float Ratio() const;
    void Fields(engine::FieldVisitor& v) override { v("Mode", mode); }

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    engine::Image* FindImage() const;
};

}  // namespace bw
