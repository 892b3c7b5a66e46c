#pragma once

#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "ui/shop/ChestLotUI.h"
#include "ui/widgets/ButtonColor.h"

namespace bw {

namespace engine {
class Container;
class FieldVisitor;
class UiImage;
class UiText;
}  // namespace engine

class AnalyticalTradeButton;
class IMoney;
class IModal;
class IModalsController;
class SkinChestInfo;
class SkinsController;
class TradeButton;
class TradeController;
class UiButtonPlus;
class UiTradeButton;

// The screen of a skin chest: its odds and its crystal price. Nothing is charged unless a locked skin the
// chest can give is left; a bought chest unlocks one (the price given back should none be left after all)
// and hands over to the new skin's screen. Once every skin is unlocked the buy button is disabled, in
// `disableState`'s colours with a white price.
class ChestPopupModal final : public engine::Component, public engine::IInjectable {
public:
    ChestTexts texts;
    engine::Handle<engine::UiText> priceText;
    engine::Handle<engine::UiImage> chestImage;
    engine::Handle<AnalyticalTradeButton> analyticalTradeButton;
    engine::Handle<UiTradeButton> tradeButton;
    engine::Handle<UiButtonPlus> buttonPlus;
    engine::Handle<ButtonColor> tradeButtonColor;
    ButtonColor::Colors disableState;
    // Hides the screen.
    engine::Handle<UiButtonPlus> closeButton;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

    const SkinChestInfo* Chest() const { return skinChestData; }
    void DeliverReward(const IMoney* price, bool success);
    void CheckStateButton(bool status);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    TradeButton* Button() const;

    // Held by the screen's scope, which lives as long as the screen.
    SkinChestInfo* skinChestData = nullptr;
    SkinsController* skinsController = nullptr;
    TradeController* trade = nullptr;
    IModalsController* modals = nullptr;
    IModal* modal = nullptr;
    engine::Subscription traded;
    engine::Subscription interactableChanged;
    engine::Subscription close;
};

}  // namespace bw
