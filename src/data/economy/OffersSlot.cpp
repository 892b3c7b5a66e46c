/*
 * Keeps the shows of offers in the slot's two maps and its one-time list, which do not affect one
 * another. Recording a show creates a missing record, while lookups and the count reset leave a
 * missing one missing.
 */
#include "data/economy/OffersSlot.h"

#include <algorithm>

namespace bw {

namespace {

// The pointer leads into the map's own entry: adding other names leaves it valid, erasing this
// name does not.
bool Find(std::map<std::string, ImpressionInfo>& records, const std::string& name, ImpressionInfo*& info) {
    const auto found = records.find(name);
    info = found == records.end() ? nullptr : &found->second;
    return info != nullptr;
}

}  // namespace

bool OffersSlot::TryGetImpressionInfo(const std::string& offerName, ImpressionInfo*& info) {
    return Find(offers, offerName, info);
}

bool OffersSlot::TryGetTypeImpressionInfo(const std::string& typeName, ImpressionInfo*& info) {
    return Find(offerTypes, typeName, info);
}

void OffersSlot::SetImpression(const std::string& offerName, const std::string& locationId,
                               engine::DateTime date) {
    // The first show of a name creates its record here.
    ImpressionInfo& record = offers[offerName];
    record.Add(locationId, date);
    record.SetFirstShowTime(date);
    SetDirty();
}

void OffersSlot::SetTypeImpression(const std::string& typeName, const std::string& locationId,
                                   engine::DateTime date) {
    offerTypes[typeName].Add(locationId, date);
    SetDirty();
}

void OffersSlot::CleanTypeInfo(const std::string& typeName) {
    // Erasing a name without a record leaves the slot unmarked.
    if (offerTypes.erase(typeName) > 0) SetDirty();
}

void OffersSlot::CleanOfferInfo(const std::string& offerName) {
    if (offers.erase(offerName) > 0) SetDirty();
}

void OffersSlot::ResetImpressionCount(const std::string& offerName) {
    const auto found = offers.find(offerName);
    if (found == offers.end()) return;
    found->second.ResetImpressionCount();
    SetDirty();
}

void OffersSlot::SetOneTimeImpression(const std::string& offerName) {
    // A repeated name is not added again, yet the slot is marked dirty all the same.
    if (!IsShownImpression(offerName)) oneTimeOffers.push_back(offerName);
    SetDirty();
}

bool OffersSlot::IsShownImpression(const std::string& offerName) const {
    return std::find(oneTimeOffers.begin(), oneTimeOffers.end(), offerName) != oneTimeOffers.end();
}

}  // namespace bw
