/*
 * Subscribes at start to the trade button found on the element's node, and turns its successful
 * trades into spending events.
 */
#include "monetisation/analytics/AnalyticalTradeButton.h"

#include <algorithm>
#include <cctype>

#include "core/trade/IMoney.h"
#include "core/trade/TradeButton.h"
#include "engine/objects/SceneObject.h"
#include "engine/ui/UiElement.h"
#include "logic/analytics/IAnalyticsController.h"
#include "monetisation/analytics/Blank.h"

namespace bw {

void AnalyticalTradeButton::Start() {
    engine::UiElement* element = engine::UiElement::Of(Object());
    // Without an element or a trade button nothing is subscribed, and the component stays silent.
    if (auto* button = element ? element->Node().GetComponent<TradeButton>() : nullptr) {
        traded = button->OnTraded().Subscribe(
            [this](const IMoney* price, bool success) { OnTraded(price, success); });
    }
}

void AnalyticalTradeButton::OnTraded(const IMoney* price, bool success) {
    if (!success || !price || IsBlank(itemId)) return;
    const std::string& currency = price->Currency();
    // The match is exact, letter case included, because it uses the currency's name before it is
    // lowered.
    if (!currencies.empty() && std::find(currencies.begin(), currencies.end(), currency) == currencies.end())
        return;
    auto* service = Analytics();
    if (!service) return;
    std::string name = currency;
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // A currency named "Gold" gives the event "gold_spent".
    service->LogEvent(name + "_spent", {{"price", JsonValue(price->Amount())}, {"item", JsonValue(itemId)}});
}

}  // namespace bw
