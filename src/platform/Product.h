#pragma once

#include <string>

namespace bw::platform {

// A product of the store as the purchase reports it: its ids, the price in the player's currency and the
// store's receipt.
struct Product {
    std::string definitionId;
    std::string storeSpecificId;
    std::string isoCurrencyCode;
    double localizedPrice = 0;
    std::string receipt;
};

}  // namespace bw::platform
