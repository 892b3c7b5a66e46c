/*
 * Converts the colour keys of an offer's look into an engine gradient and hands it to the effect
 * after the style.
 */
#include "ui/shop/OfferLook.h"

#include <utility>

#include "engine/world/Gradient.h"
#include "ui/effects/EffectWidgets.h"

namespace bw {

void ApplyGradientLook(const engine::Handle<UiGradient>& handle, GradientLook::Style style,
                       const std::vector<GradientColorKey>& colors) {
    UiGradient* effect = handle.Get();
    if (!effect || !effect->Get()) return;
    // The cast goes by number, so both enums must give the same style the same value.
    effect->Get()->SetCurrentStyle(static_cast<Gradient::Style>(style));
    std::vector<engine::Gradient::ColorKey> keys;
    for (const GradientColorKey& key : colors) {
        engine::Gradient::ColorKey colorKey;
        colorKey.time = key.time;
        colorKey.color = key.color;
        keys.push_back(colorKey);
    }
    effect->Get()->SetColors(engine::Gradient(std::move(keys), {}));
}

}  // namespace bw
