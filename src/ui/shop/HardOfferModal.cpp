/*
 * Sells a skin chest through the common offer screen. Start puts a guard on the trade button
 * before the base class starts, so a trade is checked for a locked skin before money is taken.
 * After a successful trade, Hide delivers the chest, passes the unlocked skin to its own screen
 * and closes this one.
 */
#include "ui/shop/HardOfferModal.h"

#include "core/trade/TradeButton.h"
#include "core/trade/TradeController.h"
#include "data/economy/ChestsInfo.h"
#include "data/economy/OffersModalUIInfo.h"
#include "data/economy/SkinsController.h"
#include "engine/di/Container.h"
#include "engine/objects/HandleField.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiText.h"
#include "ui/modals/IModal.h"
#include "ui/modals/IModalsController.h"
#include "ui/modals/ModalArgument.h"
#include "ui/shop/NewSkinPopupModal.h"
#include "ui/shop/OfferModalInfo.h"
#include "ui/widgets/UiLocalizeText.h"

namespace bw {

void HardOfferModal::Fields(engine::FieldVisitor& v) {
    OfferScreen::Fields(v);
    v("remainderText", remainderText);
    v("remainderColorText", remainderColorText);
}

void HardOfferModal::Inject(engine::Container& container) {
    OfferScreen::Inject(container);
    skins = container.TryResolve<SkinsController>();
    trade = container.TryResolve<TradeController>();
    chestData = container.TryResolve<SkinChestInfo>();
}

void HardOfferModal::Start() {
    // Nothing is charged for a chest that has no locked skin left to give.
    if (TradeButton* button = Button(); button && skins && chestData)
        button->SetTradeGuard([this] { return skins->CanGiveReward(chestData->RewardsInfo()); });
    OfferScreen::Start();
}

void HardOfferModal::ApplyLook(const OfferModalUIInfo& look) {
    OfferScreen::ApplyLook(look);
    SetKey(remainderText, look.RemainderKey());
    SetColor(remainderColorText, look.RemainderColor());
}

// The chest's contents are not listed here, so a refresh comes down to the price.
void HardOfferModal::UpdateReward() {
    ApplyPrice();
}

void HardOfferModal::Hide(const IMoney* price, bool success) {
    if (!success || !skins || !trade || !chestData) return;
    const SkinInfo* opened = nullptr;
    // The callback writes to a local by reference, so it has to run before DeliverPaidChest
    // returns. If it reports no skin, opened stays null and neither screen call below is reached.
    skins->DeliverPaidChest(*chestData, *trade, price, [&opened](const SkinInfo& skin) { opened = &skin; });
    if (!opened) return;
    // The skins' table outlives the screens; the new skin's screen only reads it.
    if (modals)
        modals->Show<NewSkinPopupModal>({ModalArgument::Of<SkinInfo>(const_cast<SkinInfo&>(*opened))});
    if (modal) modal->Hide();
}

}  // namespace bw
