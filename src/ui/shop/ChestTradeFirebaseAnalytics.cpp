/*
 * Reports successful trades of the button on the same UI node to analytics. Start subscribes to
 * the button's result and OnTraded builds the events: a trade for 80 crystals sends "Crystals_Use"
 * with 80 and then "Store_Purchase" with the same chest key.
 */
#include "ui/shop/ChestTradeFirebaseAnalytics.h"

#include <string>

#include "core/trade/MoneyHard.h"
#include "core/trade/TradeButton.h"
#include "data/economy/ChestsInfo.h"
#include "engine/di/Container.h"
#include "engine/objects/SceneObject.h"
#include "engine/ui/UiElement.h"
#include "logic/analytics/IAnalyticsController.h"

namespace bw {

void ChestTradeFirebaseAnalytics::Inject(engine::Container& container) {
    analytics = container.TryResolve<IAnalyticsController>();
    chest = container.TryResolve<SkinChestInfo>();
}

void ChestTradeFirebaseAnalytics::Start() {
    engine::UiElement* element = engine::UiElement::Of(Object());
    // The button is looked up on the element's node, not through a content handle; without one
    // nothing is ever reported.
    if (auto* button = element ? element->Node().GetComponent<TradeButton>() : nullptr) {
        traded = button->OnTraded().Subscribe(
            [this](const IMoney* price, bool success) { OnTraded(price, success); });
    }
}

void ChestTradeFirebaseAnalytics::OnTraded(const IMoney* price, bool success) {
    if (!success || !analytics) return;
    std::string id;
    const char* priceType = "";
    // The cast also yields null for a null price, so such a trade takes the non-crystal path and
    // price is never dereferenced.
    if (dynamic_cast<const MoneyHard*>(price)) {
        // A crystal price names the chest it bought: without one, nothing is reported.
        if (!chest) return;
        id = chest->GetAnalyticKey();
        priceType = "Crystal";
        analytics->LogEventFirebase("Crystals_Use",
                                    {{"Name", JsonValue(id)}, {"Crystals", JsonValue(price->Amount())}});
    }
    const char* type = "";
    analytics->LogEventFirebase(
        "Store_Purchase",
        {{"ID", JsonValue(id)}, {"PriceType", JsonValue(priceType)}, {"Type", JsonValue(type)}});
}

}  // namespace bw
