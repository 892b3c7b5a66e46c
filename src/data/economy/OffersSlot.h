#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/economy/ImpressionInfo.h"
#include "foundation/persistence/Slot.h"

namespace bw {

// The offer impressions: per offer and per offer type, and the offers shown once for good.
class OffersSlot final : public Slot {
public:
    std::map<std::string, ImpressionInfo> offers;
    std::map<std::string, ImpressionInfo> offerTypes;
    std::vector<std::string> oneTimeOffers;

    void Fields(engine::FieldVisitor& v) override {
        v("offers", offers);
        v("offerTypes", offerTypes);
        v("oneTimeOffers", oneTimeOffers);
    }
};

}  // namespace bw
