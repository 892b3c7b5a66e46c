#pragma once

#include <string>

#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/render/Color.h"

namespace bw {

namespace engine {
class FieldVisitor;
class UiImage;
class UiText;
}  // namespace engine

class IModal;
class IModalsController;
class SkinInfo;
class SkinsController;
class SkinsInfo;
class UiButtonPlus;
class UiGradient;
class UiRoundedRect;

// The look of the skin screen's button in one state of the skin: whether it can be tapped, its face and
// border colours and its label's key.
struct SkinStateStyle {
    bool interactable = true;
    engine::Color faceColor = engine::Color::White();
    engine::Color borderColor = engine::Color::White();
    std::string localize;

    void SetStyle(UiButtonPlus* button) const;
    void Fields(engine::FieldVisitor& v);
};

// One skin at a time, paging through every skin: its group, name and description (`lockedString` for
// both while it is locked), icon, rarity, and a button that sends a locked skin's player to the shop's skin
// chests, selects an owned one, and does nothing for the selected one.
class SkinModal final : public engine::Component, public engine::IInjectable {
public:
    engine::Handle<engine::UiImage> icon;
    engine::Handle<UiGradient> effect;
    engine::Handle<UiRoundedRect> rarityTag;
    engine::Handle<engine::UiText> groupTitle;
    engine::Handle<engine::UiText> title;
    engine::Handle<engine::UiText> description;
    engine::Handle<engine::UiText> rarityName;
    engine::Handle<UiButtonPlus> selectButton;
    SkinStateStyle lockedStyle;
    SkinStateStyle selectedStyle;
    SkinStateStyle unselectedStyle;
    std::string lockedString;
    engine::Color lockedColorFill = engine::Color::White();
    // The paging buttons and the close button.
    engine::Handle<UiButtonPlus> previousButton;
    engine::Handle<UiButtonPlus> nextButton;
    engine::Handle<UiButtonPlus> closeButton;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

    const SkinInfo* Shown() const { return selectSkin; }
    bool IsUnlocked() const { return isUnlocked; }
    bool IsSelected() const { return isSelected; }
    void NextSkin(int step);
    void Interact();
    void UpdateUI();
    void UpdateRarityUI();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void UpdateUI(const SkinInfo& skin);

    SkinsController* skins = nullptr;
    IModalsController* modals = nullptr;
    const SkinsInfo* info = nullptr;
    IModal* modal = nullptr;
    // The skins' table outlives the screens.
    const SkinInfo* selectSkin = nullptr;
    int currentSkinId = -1;
    bool isUnlocked = false;
    bool isSelected = false;
    engine::Subscription unlocked;
    engine::Subscription selectedSkin;
    engine::Subscription deselected;
    engine::Subscription previous;
    engine::Subscription next;
    engine::Subscription select;
    engine::Subscription close;
};

}  // namespace bw
