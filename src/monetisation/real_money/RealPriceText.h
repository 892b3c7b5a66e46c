#pragma once

#include <string>

namespace bw {

// The shop's texts of a real-money price.
class RealPriceText {
public:
    // The store's localised price with the rouble's names ("RUR", "RUB", "руб", "р", each with an optional
    // full stop) shown as the sign "₽" and the empty hundredths (".00", ".000") dropped: "99.00 RUB" reads
    // "99 ₽". A name is replaced only where no letter adjoins it, so "грн" keeps its "р".
    static std::string FromStore(const std::string& storePrice);
    // The dollar price of an Apple price tier, for a price the store cannot tell: 0 "Free", 1 "$0.99", ...,
    // 63 "$124.99", 82 "$499.99".
    static std::string FromAppleTier(int tier);
};

}  // namespace bw
