#pragma once

#include "engine/assets/Asset.h"
#include "engine/render/Color.h"
#include "engine/render/ColorField.h"
#include "engine/world/Gradient.h"
#include "engine/world/Material.h"

namespace bw {

// A highlight material of modules and the colours it blinks through (a gradient over 0 to 1).
struct BlinkingMaterial {
    engine::MaterialRef material;
    engine::Gradient colors;

    void Fields(engine::FieldVisitor& v) {
        v("material", material);
        v("colors", colors);
    }
};

// The shared look settings that views and screens read: the colours of positive and negative amounts on
// light and dark backgrounds, the two blinking highlights of modules and the durations of overlays'
// show and hide animations (seconds).
class StyleInfo final : public engine::Asset {
public:
    engine::Color positiveTextColor = engine::Color::Black();
    engine::Color negativeTextColor = engine::Color::Black();
    engine::Color darkPositiveTextColor = engine::Color::White();
    engine::Color darkNegativeTextColor = engine::Color::White();
    float blinkSpeed = 1;
    BlinkingMaterial highlightVacant;
    BlinkingMaterial highlightOwned;
    float durationShow = 0;
    float durationHide = 0;

    void Fields(engine::FieldVisitor& v) override {
        v("positiveTextColor", positiveTextColor);
        v("negativeTextColor", negativeTextColor);
        v("darkPositiveTextColor", darkPositiveTextColor);
        v("darkNegativeTextColor", darkNegativeTextColor);
        v("blinkSpeed", blinkSpeed);
        v("highlightVacant", highlightVacant);
        v("highlightOwned", highlightOwned);
        v("durationShow", durationShow);
        v("durationHide", durationHide);
    }
};

}  // namespace bw
