#pragma once

#include <string>

#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/objects/Lifetime.h"

namespace bw {

class IAnalyticsController;
class IModal;
class IMoney;
class OfferModalInfo;
class UiButtonPlus;
class UiTradeButton;

// Reports an offer screen's life as "Pop_Up_Offer" {"State", "TypeName", "OfferName"}: "Shown" when it
// starts; a buy offer then "Accepted" for every trade attempt, failed ones too, and at its hiding "Closed"
// after a last attempt that succeeded, else "Declined"; a shop-link offer "Accepted" at its hiding when the
// link was tapped, else "Declined".
class ModalOfferAnalytic final : public engine::Component, public engine::IInjectable {
public:
    static constexpr const char* EventName = "Pop_Up_Offer";

    engine::Handle<UiButtonPlus> travelButton;
    engine::Handle<UiTradeButton> tradeButton;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

    // The travel button's tap.
    void Accepted();
    // The trade button's result.
    void Accepted(const IMoney* price, bool success);
    bool IsAccepted() const { return isAccepted; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void SubscribeHidden(const char* accepted);
    void Send(const std::string& state) const;

    IAnalyticsController* analytics = nullptr;
    // The UI's scope, whose ancestors hold the analytics: a screen destroyed with its scene reports nothing.
    engine::LifetimeRef analyticsLife;
    IModal* modal = nullptr;
    // Held by the screen's scope, which may go before the screen reports its hiding: the names are kept.
    const OfferModalInfo* info = nullptr;
    std::string typeName;
    std::string offerName;
    bool isAccepted = false;
    engine::Subscription travel;
    engine::Subscription traded;
};

}  // namespace bw
