/*
 * Answers whether a pop-up offer may be shown now and records its showings. IsAllowed asks for the
 * remote switch, then the minimum interval, then the daily cap, and each check looks its records
 * up again by OfferName(). Nothing here calls SaveImpression, so the interval and the cap only
 * know the shows that callers save.
 */
#include "ui/shop/OfferModal.h"

#include "core/time/TimeController.h"
#include "data/VersionController.h"
#include "data/economy/OffersSlot.h"
#include "data/economy/RemoteOffersInfo.h"
#include "data/locations/LocationId.h"
#include "data/locations/LocationInfo.h"
#include "engine/di/Container.h"
#include "logic/locations/LocationController.h"

namespace bw {

void OfferModal::Inject(engine::Container& container) {
    offersInfo = container.TryResolve<RemoteOffersInfo>();
    time = container.TryResolve<TimeController>();
    slot = container.TryResolve<OffersSlot>();
    location = container.TryResolve<LocationController>();
    version = container.TryResolve<VersionController>();
}

const OfferInfo* OfferModal::CurrentOffer() const {
    const OfferInfo* offer = nullptr;
    if (offersInfo) offersInfo->TryGetOffer(OfferName(), offer);
    return offer;
}

ImpressionInfo* OfferModal::GetImpressionInfo() const {
    ImpressionInfo* info = nullptr;
    if (slot) slot->TryGetImpressionInfo(OfferName(), info);
    return info;
}

bool OfferModal::IsEnabled() {
    const OfferInfo* offer = CurrentOffer();
    return !offer || offer->Status();
}

bool OfferModal::IsAllowed() {
    if (!IsEnabled()) return false;
    double remaining = 0;
    if (!TryIntervalExpired(remaining)) return false;
    // This check can write to the slot, so it comes after those that only read: an offer stopped
    // earlier leaves its count untouched.
    return IsDayCapExpired();
}

bool OfferModal::TryIntervalExpired(double& remainingTime) {
    remainingTime = 0;
    ImpressionInfo* impression = GetImpressionInfo();
    const OfferInfo* offer = CurrentOffer();
    if (!impression || !offer || offer->OfferMinInterval() <= 0 || !time) return true;
    // With an interval of 300 and a last show 120 seconds ago, the result is false with 180
    // remaining; at exactly 300 seconds it is true.
    const double elapsed = (time->Now() - impression->LastShowTime().Value()).TotalSeconds();
    if (elapsed >= offer->OfferMinInterval()) return true;
    remainingTime = offer->OfferMinInterval() - elapsed;
    return false;
}

bool OfferModal::IsDayCapExpired() {
    ImpressionInfo* impression = GetImpressionInfo();
    const OfferInfo* offer = CurrentOffer();
    if (!impression || !offer || offer->Offer24HCapping() <= 0 || !time) return true;
    // The window runs from the first show, not from midnight. With a cap of 3, a count of 2 allows
    // another show, while 3 refuses until a full day has passed since the first.
    const double days = (time->Now() - impression->FirstShowTime().Value()).TotalDays();
    if (days >= 1) {
        // slot needs no test here, since a non-null impression can only have come from it.
        slot->ResetImpressionCount(OfferName());
        return true;
    }
    return impression->TotalImpressionCount() < offer->Offer24HCapping();
}

void OfferModal::SaveImpression() {
    // The location's name is part of the record, so without a location id nothing is saved.
    if (!slot || !time || !location || !location->Id()) return;
    slot->SetImpression(OfferName(), location->Id()->Name(), time->Now());
}

bool OfferModal::IsShownImpression() const {
    return slot && slot->IsShownImpression(OfferName());
}

void OfferModal::SaveAsOneTimeImpression() {
    if (slot) slot->SetOneTimeImpression(OfferName());
}

void OfferModal::SaveIsOldAplicationVersion() {
    // An offer that already counts as shown is left alone, so the mark is not written again.
    if (!slot || !version || slot->IsShownImpression(OfferName())) return;
    if (version->IsOldVersion()) slot->SetOneTimeImpression(OfferName());
}

}  // namespace bw
