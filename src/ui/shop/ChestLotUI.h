#pragma once

#include <vector>

#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"

namespace bw {

namespace engine {
class Container;
class FieldVisitor;
class UiImage;
class UiText;
}  // namespace engine

class ChestId;
class ChestsInfo;
class IModalsController;
class SkinChestInfo;
class UiButtonPlus;
class UiTradeButton;

// The name, odds per rarity and price of a skin chest, written into a tile's or a screen's texts: rows
// beyond the texts are not shown.
struct ChestTexts {
    engine::Handle<engine::UiText> nameChest;
    std::vector<engine::Handle<engine::UiText>> skinRarityText;
    std::vector<engine::Handle<engine::UiText>> dropChanceText;

    void Fields(engine::FieldVisitor& v);
    void Show(const SkinChestInfo& chest) const;
};

// A shop tile of a skin chest: its name, odds, icon and crystal price; a tap opens the chest's screen while
// the price can be paid (a failed check lets the trade button's opener show the crystals).
class ChestLotUI final : public engine::Component, public engine::IInjectable {
public:
    const ChestId* chestId = nullptr;
    ChestTexts texts;
    engine::Handle<engine::UiImage> chestIcon;
    engine::Handle<UiTradeButton> tradeButton;
    engine::Handle<UiButtonPlus> button;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

    const SkinChestInfo* Chest() const { return chestData; }
    void ShowChestPopup();
    void UpdateUI();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    IModalsController* modals = nullptr;
    ChestsInfo* chests = nullptr;
    SkinChestInfo* chestData = nullptr;
    engine::Subscription click;
};

}  // namespace bw
