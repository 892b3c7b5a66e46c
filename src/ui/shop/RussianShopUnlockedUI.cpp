/*
 * Offers the store announcement until it has been handed out once, with a stored preference as the
 * memory between runs.
 */
#include "ui/shop/RussianShopUnlockedUI.h"

#include "engine/di/Container.h"
#include "engine/io/Preferences.h"
#include "engine/objects/World.h"
#include "monetisation/purchases/Purchaser.h"
#include "ui/modals/ModalsInfo.h"
#include "ui/shop/ModalData.h"

namespace bw {

void RussianShopUnlockedUI::Inject(engine::Container& container) {
    OfferModal::Inject(container);
    modalsInfo = container.TryResolve<ModalsInfo>();
    purchaser = container.TryResolve<Purchaser>();
    if (auto* preferences = GetWorld().Services().Find<engine::Preferences>())
        isShowed = std::make_unique<ReactivePreferenceBool>(*preferences, std::string(ShowedKey), false);
}

bool RussianShopUnlockedUI::TryGet(const OfferInfo*& offer) {
    // Written even when the answer is false, so callers must go by the return value.
    offer = CurrentOffer();
    if (!purchaser || !purchaser->IsRuStoreInitialized() || !isShowed) return false;
    return IsAllowed() && !isShowed->Value();
}

ModalData RussianShopUnlockedUI::GetData() {
    const ModalInfo* info = FindOfferScreen(modalsInfo, offerName);
    // Marked as shown when the data is requested, not when the screen closes; from then on TryGet
    // returns false.
    if (isShowed) isShowed->SetValue(true);
    return ModalData(info, {});
}

}  // namespace bw
