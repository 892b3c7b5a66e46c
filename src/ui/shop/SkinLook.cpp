/*
 * Holds the drawing steps shared by the skin card and the skin screen. The functions keep no
 * state, and an empty handle makes its part a no-op.
 */
#include "ui/shop/SkinLook.h"

#include <string>

#include "data/economy/SkinInfo.h"
#include "data/economy/SkinsController.h"
#include "data/profiles/RarityId.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "framework/localization/Localizator.h"
#include "ui/effects/EffectWidgets.h"

namespace bw::SkinLook {

bool IsSelected(const SkinsController& skins, const SkinInfo& skin) {
    // The group holds the selection, so a skin is selected when its id matches the group's; no
    // chosen skin means false.
    const SkinInfo* chosen = skins.TryGetGroupSkin(skin.Group());
    return chosen && chosen->Id() == skin.Id();
}

void SetText(const engine::Handle<engine::UiText>& text, const std::string& value) {
    if (engine::UiText* label = text.Get(); label && label->Get()) label->Get()->SetText(value);
}

void Tint(const engine::Handle<engine::UiImage>& image, const engine::Color& color) {
    engine::UiImage* widget = image.Get();
    if (!widget) return;
    // The colour is stored on the component and, when it has one, on the object it wraps, so the
    // two agree.
    widget->color = color;
    if (widget->Get()) widget->Get()->color = color;
}

void Tint(const engine::Handle<UiRoundedRect>& shape, const engine::Color& color) {
    UiRoundedRect* widget = shape.Get();
    if (!widget) return;
    widget->color = color;
    if (widget->Get()) widget->Get()->color = color;
}

void ShowIcon(const engine::Handle<engine::UiImage>& icon, const engine::Handle<UiGradient>& effect,
              const SkinInfo& skin, bool unlocked, const engine::Color& lockedColor) {
    if (engine::UiImage* image = icon.Get()) image->SetSprite(skin.Icon());
    // White is set explicitly because the same image may have shown a locked skin just before.
    Tint(icon, unlocked ? engine::Color::White() : lockedColor);
    if (UiGradient* look = effect.Get(); look && look->Get()) look->Get()->SetEnabled(!unlocked);
}

void ShowRarity(const engine::Handle<engine::UiText>& name, const engine::Handle<UiRoundedRect>& tag,
                const RarityId* rarity) {
    // Without a rarity the text and tag keep what they had.
    if (!rarity) return;
    SetText(name, Localizator::Get(rarity->ToLocalizationId()));
    Tint(tag, rarity->Color());
}

}  // namespace bw::SkinLook
