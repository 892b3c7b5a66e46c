/*
 * Holds one pending request for missing crystals and answers it with a pack. The calls run in
 * order: RegisteringShowRequest stores the request, TryGet selects a pack and remembers it, and
 * GetData builds the screen's data from that choice and clears the request.
 */
#include "ui/shop/CrystalsPriceOfferUI.h"

#include "core/trade/IShopPriceVariants.h"
#include "engine/di/Container.h"
#include "framework/infos/JsonMember.h"
#include "ui/modals/ModalsInfo.h"
#include "ui/shop/ModalData.h"
#include "ui/shop/OfferModalInfo.h"

namespace bw {

void CrystalOfferInfo::Fields(engine::FieldVisitor& v) {
    v("offerName", offerName);
    v("shopKey", shopKey);
    v("amount", amount);
    v("iapVariants", iapVariants);
}

void CrystalsPriceOfferUI::Fields(engine::FieldVisitor& v) {
    v("typeOffer", typeOffer);
    v("offerModalName", offerModalName);
    v("purchaseSource", purchaseSource);
    v("category", category);
    v("offers", offers);
}

void CrystalsPriceOfferUI::Inject(engine::Container& container) {
    OfferModal::Inject(container);
    modalsInfo = container.TryResolve<ModalsInfo>();
    shopPriceInfo = container.TryResolve<IShopPriceVariants>();
}

void CrystalsPriceOfferUI::RegisteringShowRequest(const std::string& requestType, double amount) {
    // A rejected call leaves an earlier pending request as it was.
    if (amount > 0 && !JsonMember::IsBlank(requestType)) requestInfo.emplace(requestType, amount);
}

bool CrystalsPriceOfferUI::TryGet(const OfferInfo*& offer) {
    currentOfferInfo = nullptr;
    offer = nullptr;
    if (!requestInfo) return false;
    for (const CrystalOfferInfo& pack : offers) {
        // For 120 missing crystals and packs of 100, 250 and 600, the first is skipped and 250 is
        // tried, then 600 if 250 may not show. The smallest fitting pack is found only if content
        // lists them in ascending order.
        if (pack.amount < requestInfo->Amount) continue;
        // Set before IsAllowed because OfferName() returns it, which ties the check to this pack.
        offerName = pack.offerName;
        if (!IsAllowed()) continue;
        offer = CurrentOffer();
        // Points into offers, so the list must not change between TryGet and GetData.
        currentOfferInfo = &pack;
        return true;
    }
    requestInfo.reset();
    return false;
}

ModalData CrystalsPriceOfferUI::GetData() {
    const ModalInfo* info = FindOfferScreen(modalsInfo, offerModalName);
    const IMoney* money = currentOfferInfo ? IAPVariant::Find(shopPriceInfo, currentOfferInfo->shopKey,
                                                              currentOfferInfo->iapVariants)
                                           : nullptr;
    ModalData data(
        info,
        {ModalArgument::Hold(OfferModalInfo(offerName, typeOffer, purchaseSource, category, money, false))});
    // The request survives a successful TryGet and is used up only here. offerName is kept, so
    // OfferName() still names the pack being shown.
    requestInfo.reset();
    currentOfferInfo = nullptr;
    return data;
}

}  // namespace bw
