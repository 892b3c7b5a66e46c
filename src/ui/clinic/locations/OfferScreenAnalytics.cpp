#include "ui/clinic/locations/OfferScreenAnalytics.h"

#include "data/locations/LocationInfo.h"
#include "engine/di/Container.h"
#include "engine/objects/SceneObject.h"
#include "engine/reflect/FieldVisitor.h"
#include "logic/analytics/IAnalyticsController.h"
#include "sdk/JsonValue.h"
#include "ui/modals/IModal.h"

namespace bw {

void OfferScreenAnalytics::Fields(engine::FieldVisitor& v) {
    v("eventName", eventName);
    v("typeName", typeName);
}

void OfferScreenAnalytics::Inject(engine::Container& container) {
    locationInfo = container.TryResolve<LocationInfo>();
    analytics = container.TryResolve<IAnalyticsController>();
}

void OfferScreenAnalytics::Start() {
    sentName = OfferName();
    Send("Shown", sentName);
    // The screen raises its hidden listeners as it is destroyed, with this component on the same object:
    // the listener ends with this component's life, and nothing is asked of the screen afterwards, which
    // may be gone first.
    if (auto* modal = Object().GetComponent<IModal>()) {
        modal->ListenHidden(Listener<>(ListenerKey::Of<&OfferScreenAnalytics::Send>(this), Life(),
                                       [this] { Send("Closed", sentName); }));
    }
}

void OfferScreenAnalytics::Send(const char* state, const std::string& offerName) {
    if (!analytics) return;
    AnalyticsArgs arguments;
    arguments.emplace_back("State", JsonValue(std::string(state)));
    arguments.emplace_back("TypeName", JsonValue(typeName));
    arguments.emplace_back("OfferName", JsonValue(offerName));
    analytics->LogEventFirebase(eventName, arguments);
}

void SimpleOfferAnalytics::Fields(engine::FieldVisitor& v) {
    OfferScreenAnalytics::Fields(v);
    v("offerName", offerName);
}

std::string OpenNewLocationModalAnalytics::OfferName() const {
    return locationInfo && locationInfo->Id() ? "Open" + locationInfo->Id()->Name() : std::string("Open");
}

std::string WelcomeLocationModalAnalytics::OfferName() const {
    return locationInfo && locationInfo->Id() ? "Welcome" + locationInfo->Id()->Name()
                                              : std::string("Welcome");
}

}  // namespace bw
