#pragma once

#include <string>
#include <vector>

#include "engine/core/Subscription.h"
#include "monetisation/analytics/AnalyticalComponent.h"

namespace bw {

class IMoney;

// Beside a trade button (on its element's node): each successful trade of a price in one of `currencies` (all
// of them when the list is empty) sends the event of the currency's lower-case name followed by "_spent",
// with the price's amount and `itemId`. A blank item id sends nothing.
class AnalyticalTradeButton final : public AnalyticalComponent {
public:
    std::string itemId;
    std::vector<std::string> currencies;

    void Fields(engine::FieldVisitor& v) override {
        v("itemId", itemId);
        v("currencies", currencies);
    }

protected:
    void Start() override;

private:
    void OnTraded(const IMoney* price, bool success);

    engine::Subscription traded;
};

}  // namespace bw
