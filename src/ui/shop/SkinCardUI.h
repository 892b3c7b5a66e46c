#pragma once

#include <string>

#include "data/economy/SkinInfo.h"
#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/render/Color.h"
#include "foundation/Event.h"

namespace bw {

namespace engine {
class FieldVisitor;
class UiElement;
class UiImage;
class UiText;
}  // namespace engine

class SkinsController;
class UiButtonPlus;
class UiGradient;
class UiRoundedRect;

// A card of one skin in the skins' collection: its icon (tinted, with the locked look, while it is locked),
// its name or `lockedString`, the lock sign, its rarity on the rarity's colour, and the selection frame while
// it is its group's selected skin. It redraws on every unlock and selection change of its skin; a tap
// raises OnClicked.
class SkinCardUI final : public engine::Component, public engine::IInjectable {
public:
    engine::Handle<engine::UiImage> icon;
    // The locked look of the icon.
    engine::Handle<UiGradient> effect;
    engine::Handle<engine::UiImage> selected;
    engine::Handle<UiRoundedRect> rarityTag;
    engine::Handle<engine::UiImage> locked;
    engine::Handle<engine::UiText> title;
    engine::Handle<engine::UiText> rarityName;
    std::string lockedString;
    engine::Color lockedColorFill = engine::Color::White();
    // The card's tap area.
    engine::Handle<UiButtonPlus> button;

    Event<const SkinInfo&> OnClicked;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

    const SkinInfo* Skin() const { return skinInfo; }
    void Select();
    void UpdateUI();
    void UpdateRarityUI();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void UpdateUI(const SkinInfo& skin);

    SkinsController* skins = nullptr;
    // Held by the card's scope; the skins' table outlives the screens.
    const SkinInfo* skinInfo = nullptr;
    engine::UiElement* rect = nullptr;
    engine::Subscription unlocked;
    engine::Subscription selectedSkin;
    engine::Subscription deselected;
    engine::Subscription click;
};

}  // namespace bw
