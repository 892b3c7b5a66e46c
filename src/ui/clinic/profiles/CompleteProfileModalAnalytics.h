#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Lifetime.h"

namespace bw {

class IAnalyticsController;
class IModal;
class IMoney;

// Reports the profile reward screen as an offer: "Shown" as it starts and, once hidden, "Accepted" when a
// bonus was bought on it, else "Closed", each with the type and the profile's name.
class CompleteProfileModalAnalytics final : public engine::Component, public engine::IInjectable {
public:
    std::string eventName = "Pop_Up_Offer";
    std::string typeName = "OpenProfile";

    CompleteProfileModalAnalytics();
    ~CompleteProfileModalAnalytics() override;

    // The price of the last bonus bought on the screen; none before.
    const IMoney* Money() const { return money.get(); }

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Send(const std::string& state) const;

    IAnalyticsController* analytics = nullptr;
    // The UI's scope, whose ancestors hold the analytics: a screen destroyed with its scene reports nothing.
    engine::LifetimeRef analyticsLife;
    IModal* modal = nullptr;
    std::string offerName;
    std::unique_ptr<IMoney> money;
    std::vector<engine::Subscription> subscriptions;
};

}  // namespace bw
