#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/economy/ImpressionInfo.h"
#include "engine/text/DateTime.h"
#include "foundation/persistence/Slot.h"

namespace bw {

// The offer impressions: per offer and per offer type, and the offers shown once for good. The one-time
// offers are saved as a list and kept as a set: a name is never added twice.
class OffersSlot final : public Slot {
public:
    std::map<std::string, ImpressionInfo> offers;
    std::map<std::string, ImpressionInfo> offerTypes;
    std::vector<std::string> oneTimeOffers;

    const std::map<std::string, ImpressionInfo>& Offers() const { return offers; }
    const std::map<std::string, ImpressionInfo>& OfferTypes() const { return offerTypes; }

    // The record stays where it is while the slot changes it in place.
    bool TryGetImpressionInfo(const std::string& offerName, ImpressionInfo*& info);
    bool TryGetTypeImpressionInfo(const std::string& typeName, ImpressionInfo*& info);
    // One show of an offer; its first show after a reset opens the window of its daily cap.
    void SetImpression(const std::string& offerName, const std::string& locationId, engine::DateTime date);
    // One show of an offer type: its count is never reset and it opens no window.
    void SetTypeImpression(const std::string& typeName, const std::string& locationId, engine::DateTime date);
    void CleanTypeInfo(const std::string& typeName);
    void CleanOfferInfo(const std::string& offerName);
    // Restarts the daily count of an offer that has a record.
    void ResetImpressionCount(const std::string& offerName);
    void SetOneTimeImpression(const std::string& offerName);
    bool IsShownImpression(const std::string& offerName) const;

    void Fields(engine::FieldVisitor& v) override {
        v("offers", offers);
        v("offerTypes", offerTypes);
        v("oneTimeOffers", oneTimeOffers);
    }
};

}  // namespace bw
