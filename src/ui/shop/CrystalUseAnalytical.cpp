/*
 * Reports what a successful trade spent on a named item, with the event name and item id taken
 * from content. Start subscribes to the trade button on the same UI node, and OnTraded filters the
 * result and sends one event.
 */
#include "ui/shop/CrystalUseAnalytical.h"

#include "core/trade/IMoney.h"
#include "core/trade/TradeButton.h"
#include "engine/di/Container.h"
#include "engine/objects/SceneObject.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/ui/UiElement.h"
#include "logic/analytics/IAnalyticsController.h"

namespace bw {

void CrystalUseAnalytical::Fields(engine::FieldVisitor& v) {
    v("eventName", eventName);
    v("itemId", itemId);
}

void CrystalUseAnalytical::Inject(engine::Container& container) {
    analytics = container.TryResolve<IAnalyticsController>();
}

void CrystalUseAnalytical::Start() {
    engine::UiElement* element = engine::UiElement::Of(Object());
    if (auto* button = element ? element->Node().GetComponent<TradeButton>() : nullptr) {
        traded = button->OnTraded().Subscribe(
            [this](const IMoney* price, bool success) { OnTraded(price, success); });
    }
}

void CrystalUseAnalytical::OnTraded(const IMoney* price, bool success) {
    // An id that is empty or made only of spaces, tabs or line breaks has no other character to
    // find, so npos marks it as blank.
    if (!success || !price || !analytics || itemId.find_first_not_of(" \t\r\n") == std::string::npos) return;
    // The kind of price is not checked: whatever the amount counts is sent as "Crystals".
    analytics->LogEventFirebase(eventName,
                                {{"Name", JsonValue(itemId)}, {"Crystals", JsonValue(price->Amount())}});
}

}  // namespace bw
