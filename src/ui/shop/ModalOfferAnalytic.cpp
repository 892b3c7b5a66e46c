/*
 * Turns the taps, trade results and hiding of an offer screen into analytics events that differ
 * only in their state. Start connects the buttons, copies the offer's names and listens for the
 * hiding. The button handlers and the hiding callback meet in isAccepted, which decides the last
 * event. Inject has to run before Start, which reads the pointers it resolves.
 */
#include "ui/shop/ModalOfferAnalytic.h"

#include "core/trade/TradeButton.h"
#include "engine/di/Container.h"
#include "engine/objects/HandleField.h"
#include "engine/reflect/FieldVisitor.h"
#include "logic/analytics/IAnalyticsController.h"
#include "ui/controls/ControlWidgets.h"
#include "ui/modals/IModal.h"
#include "ui/shop/OfferModalInfo.h"
#include "ui/widgets/UiTradeButton.h"

namespace bw {

void ModalOfferAnalytic::Fields(engine::FieldVisitor& v) {
    v("travelButton", travelButton);
    v("tradeButton", tradeButton);
}

void ModalOfferAnalytic::Inject(engine::Container& container) {
    analytics = container.TryResolve<IAnalyticsController>();
    analyticsLife = container.Parent() ? container.Parent()->Life() : container.Life();
    modal = container.TryResolve<IModal>();
    info = container.TryResolve<OfferModalInfo>();
}

void ModalOfferAnalytic::Start() {
    isAccepted = false;
    if (ButtonPlus* button = travelButton.Get() ? travelButton.Get()->Get() : nullptr)
        travel = button->OnClick.Connect([this] { Accepted(); });
    if (TradeButton* button = tradeButton.Get() ? tradeButton.Get()->Get() : nullptr)
        traded = button->OnTraded().Subscribe(
            [this](const IMoney* price, bool success) { Accepted(price, success); });
    if (!info) return;
    typeName = info->TypeOffer();
    offerName = info->OfferName();
    // A tap on the link sends nothing by itself, so its "Accepted" has to wait for the hiding; a
    // trade has already sent its own and ends with "Closed".
    SubscribeHidden(info->IsTravel() ? "Accepted" : "Closed");
    Send("Shown");
}

void ModalOfferAnalytic::OnDestroy() {
    travel = {};
    traded = {};
}

void ModalOfferAnalytic::SubscribeHidden(const char* accepted) {
    if (!modal) return;
    // The screen reports its hiding from its destruction, before this component's life ends.
    modal->ListenHidden(Listener<>(ListenerKey::Of<&ModalOfferAnalytic::SubscribeHidden>(this), Life(),
                                   [this, accepted] { Send(isAccepted ? accepted : "Declined"); }));
}

void ModalOfferAnalytic::Accepted() {
    isAccepted = true;
}

void ModalOfferAnalytic::Accepted(const IMoney*, bool success) {
    Send("Accepted");
    // The last attempt decides: a successful trade followed by a failed one makes the hiding
    // report "Declined".
    isAccepted = success;
}

void ModalOfferAnalytic::Send(const std::string& state) const {
    // A non-null analytics pointer does not prove that the object still exists, so the life of the
    // scope is tested as well.
    if (!analytics || !analyticsLife.IsAlive()) return;
    AnalyticsArgs arguments;
    arguments.emplace_back("State", JsonValue(state));
    arguments.emplace_back("TypeName", JsonValue(typeName));
    arguments.emplace_back("OfferName", JsonValue(offerName));
    analytics->LogEventFirebase(EventName, arguments);
}

}  // namespace bw
