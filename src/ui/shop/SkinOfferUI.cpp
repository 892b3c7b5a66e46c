/*
 * Decides whether the skin chest offer applies and gathers what its screen needs. Start works out
 * the slower inputs once: the groups to look at, the number of events asked for and the chest.
 * TryGet tests them against the current unlock and event counts, and GetData hands the chest and
 * its price on. A change to the remote key or to a condition's probability shows after
 * UpdateCheckUnitGroups has run again.
 */
#include "ui/shop/SkinOfferUI.h"

#include <algorithm>

#include "core/remote/RemoteBalanceKeysInfo.h"
#include "data/economy/ChestId.h"
#include "data/economy/ChestsInfo.h"
#include "data/economy/SkinsController.h"
#include "data/location_events/LocationEventConditionInfo.h"
#include "data/location_events/LocationEventId.h"
#include "data/location_events/LocationEventIds.h"
#include "data/locations/LocationSlot.h"
#include "data/units/UnitsGroup.h"
#include "data/units/UnitsGroups.h"
#include "engine/di/Container.h"
#include "framework/extensions/To.h"
#include "ui/shop/ModalData.h"
#include "ui/shop/OfferModalInfo.h"

namespace bw {

void SkinPairEventConditionInfo::Fields(engine::FieldVisitor& v) {
    v("group", group);
    v("conditionInfo", conditionInfo);
}

void SkinOfferUI::Fields(engine::FieldVisitor& v) {
    BaseOfferUI::Fields(v);
    v("offerName", offerName);
    v("groupId", groupId);
    v("eventCountParamKey", eventCountParamKey);
    v("chestId", chestId);
    v("locationEventIds", locationEventIds);
    v("skinPairEvent", skinPairEvent);
}

void SkinOfferUI::Inject(engine::Container& container) {
    BaseOfferUI::Inject(container);
    skinsController = container.TryResolve<SkinsController>();
    chests = container.TryResolve<ChestsInfo>();
}

void SkinOfferUI::Start() {
    UpdateCheckUnitGroups();
}

void SkinOfferUI::UpdateCheckUnitGroups() {
    for (const SkinPairEventConditionInfo& pair : skinPairEvent) {
        if (!pair.conditionInfo || pair.conditionInfo->Probability() <= 0) continue;
        // Several pairs may name one group; it is kept once. A repeated call adds groups that have
        // come to count and keeps the earlier ones.
        if (std::find(unitsGroups.begin(), unitsGroups.end(), pair.group) == unitsGroups.end())
            unitsGroups.push_back(pair.group);
    }
    // With no such key the optional stays empty and TryGet refuses the offer. A value of 0 is
    // different: it is set, and a sum of 0 meets it.
    KeyInfo* key = nullptr;
    if (keysInfo && keysInfo->TryGet(eventCountParamKey, key) && key)
        requiredAmountEvents = To::Int(key->Value());
    // A chest of another kind gives null here; the offer can still apply, but GetData then passes
    // no chest and a null price.
    chestData = chests ? dynamic_cast<const SkinChestInfo*>(chests->TryGetInfo(chestId)) : nullptr;
}

bool SkinOfferUI::TryGet(const OfferInfo*& offer) {
    // Written before the checks, so `offer` may be non-null even when the result is false.
    offer = CurrentOffer();
    if (unitsGroups.empty() || !offer || !IsLotOn(groupId) || !skinsController) return false;
    // One group is enough: unlock counts of 3 and 1 pass, 2 and 2 do not.
    const bool someGroupLacksSkins = std::any_of(
        unitsGroups.begin(), unitsGroups.end(),
        [this](const UnitsGroup* group) { return skinsController->GetGroupUnlockCount(group) <= 1; });
    if (!someGroupLacksSkins || !requiredAmountEvents || !locationSlot) return false;
    int64_t sum = 0;
    // The counts of all the listed events are added up: 2 of one and 3 of another meet a required
    // 5.
    for (const LocationEventId* id : locationEventIds) {
        if (id) sum += locationSlot->GetLocationEventsCount(id->Name());
    }
    return sum >= *requiredAmountEvents && IsAllowed();
}

ModalData SkinOfferUI::GetData() {
    IModalsController::Arguments arguments;
    // The chest is configuration the screens only read.
    if (chestData) arguments.push_back(ModalArgument::Of(const_cast<SkinChestInfo&>(*chestData)));
    arguments.push_back(
        ModalArgument::Hold(OfferModalInfo(OfferName(), typeOffer, purchaseSource, category,
                                           chestData ? chestData->Price() : nullptr, isTravel)));
    return Data(std::move(arguments));
}

}  // namespace bw
