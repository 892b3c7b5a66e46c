/*
 * Reports the message screen to analytics at its start and when it has hidden. Inject has to run
 * before Start, which sends the first state at once; without a modal that is the only report.
 */
#include "ui/clinic/location_events/LocationEventModalAnalytics.h"

#include "engine/di/Container.h"
#include "logic/analytics/IAnalyticsController.h"
#include "sdk/JsonValue.h"
#include "ui/clinic/location_events/LocationEventModalInfo.h"
#include "ui/modals/IModal.h"

namespace bw {

void LocationEventModalAnalytics::Inject(engine::Container& container) {
    analytics = container.TryResolve<IAnalyticsController>();
    modal = container.TryResolve<IModal>();
    // Without the event's record the name stays empty, and the reports are still sent.
    if (const auto* info = container.TryResolve<LocationEventModalInfo>()) offerName = info->Id();
}

void LocationEventModalAnalytics::Start() {
    Send("Shown");
    // The name is kept here: the screen raises its hidden listeners as it is destroyed.
    if (modal) {
        // Send serves only as the listener's key; the event carries no arguments, so the lambda
        // supplies the state.
        modal->ListenHidden(Listener<>(ListenerKey::Of<&LocationEventModalAnalytics::Send>(this), Life(),
                                       [this] { Send("Accepted"); }));
    }
}

void LocationEventModalAnalytics::Send(const char* state) {
    if (!analytics) return;
    AnalyticsArgs arguments;
    arguments.emplace_back("State", JsonValue(std::string(state)));
    arguments.emplace_back("TypeName", JsonValue(std::string(TypeName)));
    arguments.emplace_back("OfferName", JsonValue(offerName));
    analytics->LogEventFirebase("Pop_Up_Offer", arguments);
}

}  // namespace bw
