/*
 * Keeps an offer type from showing again too soon, by comparing the time since its last
 * impression, recorded in the slot, with its minimum interval. TryGetOffers deletes the expired
 * records first and then passes the types that have none left. IsAvailableOfferType makes the same
 * comparison for one type.
 */
#include "ui/shop/OffersTypeValidator.h"

#include "core/time/TimeController.h"
#include "data/economy/OffersSlot.h"
#include "data/economy/RemoteOffersInfo.h"
#include "data/locations/LocationId.h"
#include "logic/locations/LocationController.h"

namespace bw {

OffersTypeValidator::OffersTypeValidator(TimeController& time, const RemoteOffersInfo& remoteOffersInfo,
                                         OffersSlot& slot, LocationController& location)
    : time(time), remoteOffersInfo(remoteOffersInfo), slot(slot), location(location) {}

// The shown flag is needed because 0 seconds can also mean a type shown just now.
double OffersTypeValidator::SecondsSinceShow(const std::string& typeName, bool& shown) const {
    const auto found = slot.OfferTypes().find(typeName);
    shown = found != slot.OfferTypes().end();
    return shown ? (time.Now() - found->second.lastShowTime.Value()).TotalSeconds() : 0;
}

bool OffersTypeValidator::TryGetOffers(const std::string& screenName,
                                       std::vector<const OfferTypesInfo*>& types) {
    types.clear();
    const std::vector<OfferTypesInfo>* all = nullptr;
    if (!remoteOffersInfo.TryGetTypes(screenName, all) || !all) return false;
    // Must come before the filter, where the mere presence of a record blocks a type. With an
    // interval of 60, a type shown 60 seconds ago stays blocked, and at 61 its record goes and it
    // passes.
    ClearInterval(*all);
    for (const OfferTypesInfo& type : *all) {
        if (!slot.OfferTypes().contains(type.Name())) types.push_back(&type);
    }
    // True even if every type is blocked, so types may be empty.
    return true;
}

void OffersTypeValidator::ClearInterval(const std::vector<OfferTypesInfo>& types) {
    for (const OfferTypesInfo& type : types) {
        bool shown = false;
        const double seconds = SecondsSinceShow(type.Name(), shown);
        if (shown && seconds > type.TypeMinInterval()) slot.CleanTypeInfo(type.Name());
    }
}

bool OffersTypeValidator::IsAvailableOfferType(const std::string& typeName) const {
    const OfferTypesInfo* type = nullptr;
    if (!remoteOffersInfo.TryGetType(typeName, type) || !type) return false;
    bool shown = false;
    const double seconds = SecondsSinceShow(typeName, shown);
    return !shown || seconds > type->TypeMinInterval();
}

void OffersTypeValidator::SaveImpression(const std::string& typeName) {
    slot.SetTypeImpression(typeName, location.Id() ? location.Id()->Name() : std::string(), time.Now());
}

}  // namespace bw
