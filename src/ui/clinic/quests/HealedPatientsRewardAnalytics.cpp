/*
 * Sends one pop-up offer event as the component starts and a second once the modal has hidden,
 * whose outcome depends on whether a trade succeeded in between. Start subscribes to the trade
 * behind each multiply button, and a success sets a shared flag that the hidden listener reads
 * last.
 */
#include "ui/clinic/quests/HealedPatientsRewardAnalytics.h"

#include "core/trade/TradeButton.h"
#include "engine/di/Container.h"
#include "engine/objects/SceneObject.h"
#include "logic/analytics/IAnalyticsController.h"
#include "ui/clinic/quests/FirstHealedPatientsModal.h"
#include "ui/modals/IModal.h"
#include "ui/shop/PopUpOfferEvent.h"
#include "ui/widgets/UiTradeButton.h"

namespace bw {

void HealedPatientsRewardAnalytics::Inject(engine::Container& container) {
    analytics = container.TryResolve<IAnalyticsController>();
    modal = container.TryResolve<IModal>();
}

void HealedPatientsRewardAnalytics::Start() {
    if (auto* screen = Object().GetComponent<FirstHealedPatientsModal>()) {
        for (const MultiplyButton& entry : screen->MultiplyButtons()) {
            TradeButton* trade = entry.button.Get() ? entry.button.Get()->Get() : nullptr;
            if (!trade) continue;
            // A failed trade leaves the flag as it is, so a failure followed by a success still
            // counts as accepted.
            subscriptions.push_back(trade->OnTraded().Subscribe([this](const IMoney*, bool success) {
                if (success) *accepted = true;
            }));
        }
    }
    if (modal)
        modal->ListenHidden(Listener<>([sent = analytics, done = accepted] {
            SendPopUpOffer(sent, *done ? "Accepted" : "Closed", OfferName, OfferName);
        }));
    SendPopUpOffer(analytics, "Shown", OfferName, OfferName);
}

}  // namespace bw
