#pragma once

#include "engine/objects/Handle.h"
#include "engine/render/Color.h"

namespace bw {

namespace engine {
class UiImage;
class UiText;
}  // namespace engine

class RarityId;
class SkinInfo;
class SkinsController;
class UiGradient;
class UiRoundedRect;

// What the skins' card and screen draw alike.
namespace SkinLook {

// Whether the skin is its group's selected skin.
bool IsSelected(const SkinsController& skins, const SkinInfo& skin);
void SetText(const engine::Handle<engine::UiText>& text, const std::string& value);
void Tint(const engine::Handle<engine::UiImage>& image, const engine::Color& color);
void Tint(const engine::Handle<UiRoundedRect>& shape, const engine::Color& color);
// The skin's icon, white while unlocked, else in `lockedColor` with the locked look on.
void ShowIcon(const engine::Handle<engine::UiImage>& icon, const engine::Handle<UiGradient>& effect,
              const SkinInfo& skin, bool unlocked, const engine::Color& lockedColor);
// The localized rarity on the rarity's colour.
void ShowRarity(const engine::Handle<engine::UiText>& name, const engine::Handle<UiRoundedRect>& tag,
                const RarityId* rarity);

}  // namespace SkinLook

}  // namespace bw
