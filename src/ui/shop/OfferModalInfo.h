#pragma once

#include <string>
#include <utility>

#include "data/economy/StoreCategory.h"

namespace bw {

class IMoney;

// The argument of the offer screens: the offer and its type as analytics names them, the shop page and
// purchase source its shop link opens with, the price of its buy button (none: the template's) and
// whether it shows a shop link instead of a buy button.
class OfferModalInfo {
public:
    OfferModalInfo(std::string offerName, std::string typeOffer, std::string purchaseSource,
                   StoreCategory category, const IMoney* money, bool isTravel)
        : purchaseSource(std::move(purchaseSource)),
          category(category),
          money(money),
          typeOffer(std::move(typeOffer)),
          offerName(std::move(offerName)),
          isTravel(isTravel) {}

    const std::string& PurchaseSource() const { return purchaseSource; }
    StoreCategory Category() const { return category; }
    // Owned by the validator that made the record, which lives as long as the UI.
    const IMoney* Money() const { return money; }
    const std::string& TypeOffer() const { return typeOffer; }
    const std::string& OfferName() const { return offerName; }
    bool IsTravel() const { return isTravel; }

private:
    std::string purchaseSource;
    StoreCategory category;
    const IMoney* money;
    std::string typeOffer;
    std::string offerName;
    bool isTravel;
};

}  // namespace bw
