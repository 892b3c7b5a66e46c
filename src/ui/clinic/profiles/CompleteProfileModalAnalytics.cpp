/*
 * Logs the life of the profile reward screen as analytics events. Start watches the trade buttons
 * of the screen component on the same object and remembers the price of a successful trade; when
 * the modal reports that it is hidden, that price decides which closing state is sent. Send builds
 * every event, and drops it when the analytics are missing or their scope has ended.
 */
#include "ui/clinic/profiles/CompleteProfileModalAnalytics.h"

#include "core/trade/IMoney.h"
#include "core/trade/TradeButton.h"
#include "data/profiles/ProfileInfo.h"
#include "engine/di/Container.h"
#include "engine/objects/SceneObject.h"
#include "engine/reflect/FieldVisitor.h"
#include "logic/analytics/IAnalyticsController.h"
#include "ui/clinic/profiles/CompleteProfileResearchModal.h"
#include "ui/modals/IModal.h"
#include "ui/widgets/UiTradeButton.h"

namespace bw {

CompleteProfileModalAnalytics::CompleteProfileModalAnalytics() = default;
CompleteProfileModalAnalytics::~CompleteProfileModalAnalytics() = default;

void CompleteProfileModalAnalytics::Fields(engine::FieldVisitor& v) {
    v("eventName", eventName);
    v("typeName", typeName);
}

void CompleteProfileModalAnalytics::Inject(engine::Container& container) {
    analytics = container.TryResolve<IAnalyticsController>();
    analyticsLife = container.Parent() ? container.Parent()->Life() : container.Life();
    modal = container.TryResolve<IModal>();
    // Without a profile the offer name stays empty and the events are still sent.
    if (const auto* profile = container.TryResolve<ProfileInfo>(); profile && profile->Id())
        offerName = profile->Id()->Name();
}

void CompleteProfileModalAnalytics::Start() {
    if (auto* screen = Object().GetComponent<CompleteProfileResearchModal>()) {
        for (const MultiplyButton& entry : screen->MultiplyButtons()) {
            TradeButton* trade = entry.button.Get() ? entry.button.Get()->Get() : nullptr;
            if (!trade) continue;
            subscriptions.push_back(trade->OnTraded().Subscribe([this](const IMoney* price, bool success) {
                // A clone is kept because the event lends only a pointer to the price. A failed
                // trade changes nothing, and a later success replaces the earlier price.
                if (success && price) money = price->Clone();
            }));
        }
    }
    Send("Shown");
    if (!modal) return;
    // The screen reports its hiding from its destruction, before this component's life ends.
    modal->ListenHidden(Listener<>(ListenerKey::Of<&CompleteProfileModalAnalytics::Send>(this), Life(),
                                   [this] { Send(money ? "Accepted" : "Closed"); }));
}

void CompleteProfileModalAnalytics::OnDestroy() {
    subscriptions.clear();
}

void CompleteProfileModalAnalytics::Send(const std::string& state) const {
    // The pointer alone doesn't show whether the controller still exists, so the lifetime is
    // tested before the call.
    if (!analytics || !analyticsLife.IsAlive()) return;
    AnalyticsArgs arguments;
    arguments.emplace_back("State", JsonValue(state));
    arguments.emplace_back("TypeName", JsonValue(typeName));
    arguments.emplace_back("OfferName", JsonValue(offerName));
    analytics->LogEventFirebase(eventName, arguments);
}

}  // namespace bw
