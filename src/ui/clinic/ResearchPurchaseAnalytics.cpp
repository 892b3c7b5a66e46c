/*
 * Listens to the trade button on its own object and turns each successful trade into two analytics
 * updates, one for the count and one for the amount.
 */
#include "ui/clinic/ResearchPurchaseAnalytics.h"

#include "core/trade/IMoney.h"
#include "core/trade/TradeButton.h"
#include "data/research/ResearchGroups.h"
#include "engine/di/Container.h"
#include "logic/analytics/IAnalyticsController.h"
#include "ui/widgets/UiTradeButton.h"

namespace bw {

void ResearchPurchaseAnalytics::Fields(engine::FieldVisitor& v) {
    v("researchGroup", researchGroup);
}

void ResearchPurchaseAnalytics::Inject(engine::Container& container) {
    analytics = container.TryResolve<IAnalyticsController>();
}

void ResearchPurchaseAnalytics::Start() {
    auto* widget = Object().GetComponent<UiTradeButton>();
    TradeButton* button = widget ? widget->Get() : nullptr;
    // Without a trade button on the same object nothing is subscribed, and the component stays
    // idle.
    if (!button) return;
    traded = button->OnTraded().Subscribe(
        Listener<const IMoney*, bool>(ListenerKey::Of<&ResearchPurchaseAnalytics::Traded>(this), Life(),
                                      [this](const IMoney* price, bool success) { Traded(price, success); }));
}

void ResearchPurchaseAnalytics::Traded(const IMoney* price, bool success) {
    if (!success || !analytics || !researchGroup) return;
    const std::string key = "research_" + researchGroup->ToLocalizationId();
    Inc(*analytics, "m_" + key + "_skip_count");
    // A successful trade without a price still raises the count but adds 0 to the amount, so three
    // skips at 10, none and 5 give a count of 3 and 15 spent.
    analytics->Add("m_" + key + "_skip_spent", price ? price->Amount() : 0.0);
}

}  // namespace bw
