/*
 * Sells one skin chest and passes the skin it gives to the next screen. Start fills the screen and
 * wires the trade button: a guard is asked whether a reward can be given, and the trade's result
 * goes to DeliverReward, which opens the skin's screen and hides this one. CheckStateButton is the
 * shared gate for the button's state, run at the start, after a refused trade and whenever the
 * button's interactability changes.
 */
#include "ui/shop/ChestPopupModal.h"

#include "core/trade/TradeButton.h"
#include "core/trade/TradeController.h"
#include "data/economy/ChestsInfo.h"
#include "data/economy/SkinsController.h"
#include "engine/di/Container.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/SceneObject.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "monetisation/analytics/AnalyticalTradeButton.h"
#include "ui/controls/ControlWidgets.h"
#include "ui/modals/IModal.h"
#include "ui/modals/IModalsController.h"
#include "ui/modals/ModalArgument.h"
#include "ui/shop/NewSkinPopupModal.h"
#include "ui/widgets/UiTradeButton.h"

namespace bw {

void ChestPopupModal::Fields(engine::FieldVisitor& v) {
    texts.Fields(v);
    v("priceText", priceText);
    v("chestImage", chestImage);
    v("analyticalTradeButton", analyticalTradeButton);
    v("tradeButton", tradeButton);
    v("buttonPlus", buttonPlus);
    v("tradeButtonColor", tradeButtonColor);
    v("disableState", disableState);
    v("closeButton", closeButton);
}

void ChestPopupModal::Inject(engine::Container& container) {
    // The chest is the argument ChestLotUI passes when it shows this screen, resolved here by its
    // type.
    skinChestData = container.TryResolve<SkinChestInfo>();
    skinsController = container.TryResolve<SkinsController>();
    trade = container.TryResolve<TradeController>();
    modals = container.TryResolve<IModalsController>();
    modal = container.TryResolve<IModal>();
}

TradeButton* ChestPopupModal::Button() const {
    return tradeButton.Get() ? tradeButton.Get()->Get() : nullptr;
}

void ChestPopupModal::Start() {
    if (ButtonPlus* button = closeButton.Get() ? closeButton.Get()->Get() : nullptr) {
        close = button->OnClick.Connect([this] {
            if (modal) modal->Hide();
        });
    }
    TradeButton* button = Button();
    // Returns only after the close button is wired, so a screen without a chest can still be
    // closed.
    if (!skinChestData || !skinsController || !button) return;
    traded = button->OnTraded().Subscribe(
        [this](const IMoney* price, bool success) { DeliverReward(price, success); });
    // Nothing is charged for a chest that has no locked skin left to give.
    button->SetTradeGuard([this] { return skinsController->CanGiveReward(skinChestData->RewardsInfo()); });
    // Other code may switch the button on again; passing each change through CheckStateButton
    // turns it back off once every skin is unlocked.
    if (ButtonPlus* plus = buttonPlus.Get() ? buttonPlus.Get()->Get() : nullptr)
        interactableChanged =
            plus->OnInteractableChanged().Subscribe([this](bool status) { CheckStateButton(status); });
    if (engine::UiImage* image = chestImage.Get()) image->SetSprite(skinChestData->ChestIcon());
    if (skinChestData->Price()) button->SetMoney(skinChestData->Price()->Clone());
    texts.Show(*skinChestData);
    if (AnalyticalTradeButton* analytics = analyticalTradeButton.Get())
        analytics->itemId = skinChestData->GetAnalyticKey();
    CheckStateButton(!skinsController->CheckIsUnLockedAllSkins());
}

void ChestPopupModal::OnDestroy() {
    // The handlers capture this as a raw pointer, so the subscriptions are dropped before the
    // component goes.
    traded = {};
    interactableChanged = {};
    close = {};
}

// The skins can only veto the wanted status: true with every skin unlocked becomes false, while
// false stays false even with locked skins left.
void ChestPopupModal::CheckStateButton(bool status) {
    TradeButton* button = Button();
    if (!skinsController || !button) return;
    const bool allUnlocked = skinsController->CheckIsUnLockedAllSkins();
    // The change may come back here through interactableChanged; the repeated call asks for the
    // same value, so the state settles.
    button->SetIsInteractable(status && !allUnlocked);
    // Colours are only ever set towards the disabled look; nothing here restores the normal ones.
    if (!allUnlocked) return;
    if (ButtonColor* colors = tradeButtonColor.Get()) colors->SetButtonState(disableState);
    if (engine::UiText* price = priceText.Get(); price && price->Get()) {
        // The component and its inner text each hold a colour, and both are written so that they
        // agree.
        price->color = engine::Color::White();
        price->Get()->color = engine::Color::White();
    }
}

void ChestPopupModal::DeliverReward(const IMoney* price, bool success) {
    if (!skinChestData || !skinsController || !trade) return;
    if (!success) {
        // A refusal because the last skins were unlocked elsewhere disables the button from now on.
        if (TradeButton* button = Button()) CheckStateButton(button->IsInteractable());
        return;
    }
    // Filled by the callback during the delivery and read right after it. If it stays null no skin
    // was unlocked, and this screen remains open without a follow-up.
    const SkinInfo* opened = nullptr;
    skinsController->DeliverPaidChest(*skinChestData, *trade, price,
                                      [&opened](const SkinInfo& skin) { opened = &skin; });
    if (!opened) return;
    if (modals) {
        // The skins' table outlives the screens; the new skin's screen only reads it.
        modals->Show<NewSkinPopupModal>({ModalArgument::Of<SkinInfo>(const_cast<SkinInfo&>(*opened))});
    }
    // Comes last, once the new skin's screen has been requested, because hiding may end this
    // screen and its scope.
    if (modal) modal->Hide();
}

}  // namespace bw
