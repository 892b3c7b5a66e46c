/*
 * Holds what the offers for a single remote lot share: the injected services, the lot's price, its
 * on/off state and the data that opens its screen. The serialized shopKey drives both the price
 * and the state lookup, while offerModalName picks the screen. Services are resolved with
 * TryResolve, and the lookups here treat a missing price or shop service as no price or a lot that
 * is off.
 */
#include "ui/shop/BaseOfferUI.h"

#include "core/remote/RemoteBalanceKeysInfo.h"
#include "core/trade/IMoney.h"
#include "core/trade/IShopPriceVariants.h"
#include "data/economy/RemoteShopInfo.h"
#include "data/locations/LocationSlot.h"
#include "engine/di/Container.h"
#include "logic/economy/BonusesController.h"
#include "ui/modals/ModalsInfo.h"
#include "ui/shop/ModalData.h"

namespace bw {

void IAPVariant::Fields(engine::FieldVisitor& v) {
    v("variant", variant);
    v("money", money);
}

void BaseOfferUI::Fields(engine::FieldVisitor& v) {
    v("typeOffer", typeOffer);
    v("purchaseSource", purchaseSource);
    v("category", category);
    v("isTravel", isTravel);
    v("offerModalName", offerModalName);
    v("shopKey", shopKey);
}

void BaseOfferUI::Inject(engine::Container& container) {
    OfferModal::Inject(container);
    modalsInfo = container.TryResolve<ModalsInfo>();
    bonuses = container.TryResolve<BonusesController>();
    remoteShopInfo = container.TryResolve<RemoteShopInfo>();
    locationSlot = container.TryResolve<LocationSlot>();
    keysInfo = container.TryResolve<RemoteBalanceKeysInfo>();
    shopPriceInfo = container.TryResolve<IShopPriceVariants>();
}

// The returned money stays owned by `variants`, so the pointer is valid only as long as that list
// is unchanged. The first match ends the search, even when its money is null.
const IMoney* IAPVariant::Find(const IShopPriceVariants* prices, const std::string& shopKey,
                               const std::vector<IAPVariant>& variants) {
    std::string variant;
    if (!prices || !prices->TryGetPriceVariant(shopKey, variant)) return nullptr;
    for (const IAPVariant& entry : variants) {
        if (entry.variant == variant) return entry.money.get();
    }
    return nullptr;
}

const IMoney* BaseOfferUI::GetMoney(const std::vector<IAPVariant>& variants) const {
    return IAPVariant::Find(shopPriceInfo, shopKey, variants);
}

// The lot must pass every test: shop info present, lot found in the group, status on.
bool BaseOfferUI::IsLotOn(const std::string& groupId) const {
    const IapInfo* lot = nullptr;
    return remoteShopInfo && remoteShopInfo->TryGetIapInfo(groupId, shopKey, lot) && lot && lot->Status();
}

ModalData BaseOfferUI::Data(IModalsController::Arguments arguments) const {
    return ModalData(FindOfferScreen(modalsInfo, offerModalName), std::move(arguments));
}

}  // namespace bw
