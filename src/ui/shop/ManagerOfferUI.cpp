/*
 * Decides whether a manager can be offered and packs the data for its screen. TryGet runs the
 * checks, from the lot and ownership to the event count, and leaves the final word to IsAllowed.
 */
#include "ui/shop/ManagerOfferUI.h"

#include "core/remote/RemoteBalanceKeysInfo.h"
#include "data/economy/Bonus.h"
#include "data/economy/Bonuses.h"
#include "data/locations/LocationSlot.h"
#include "framework/extensions/To.h"
#include "logic/economy/BonusesController.h"
#include "ui/shop/ModalData.h"
#include "ui/shop/OfferModalInfo.h"

namespace bw {

void ManagerOfferUI::Fields(engine::FieldVisitor& v) {
    BaseOfferUI::Fields(v);
    v("offerName", offerName);
    v("groupId", groupId);
    v("eventCountParamKey", eventCountParamKey);
    v("eventKey", eventKey);
    v("managerBonus", managerBonus);
    v("iapVariants", iapVariants);
}

bool ManagerOfferUI::TryGet(const OfferInfo*& offer) {
    // Assigned before the checks, so it may be set even when the result is false; callers must go
    // by the result.
    offer = CurrentOffer();
    if (!offer || !IsLotOn(groupId)) return false;
    if (!bonuses || bonuses->IsActive(managerBonus)) return false;
    KeyInfo* key = nullptr;
    if (!keysInfo || !keysInfo->TryGet(eventCountParamKey, key) || !key) return false;
    const std::optional<int32_t> need = To::Int(key->Value());
    // With a value of "3", two events refuse the offer and three let it through. A missing
    // location slot matters only when there is a number to reach.
    if (need && (!locationSlot || locationSlot->GetLocationEventsCount(eventKey) < *need)) return false;
    return IsAllowed();
}

ModalData ManagerOfferUI::GetData() {
    return Data({ModalArgument::Hold(
        OfferModalInfo(OfferName(), typeOffer, purchaseSource, category, GetMoney(iapVariants), isTravel))});
}

}  // namespace bw
