#pragma once

#include <memory>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"

namespace bw {

class IAnalyticsController;
class IModal;

// Reports the first healed patients screen as the pop-up offer "FirstPatientsOffer": shown, then accepted
// after a successful multiplying payment or else closed.
class HealedPatientsRewardAnalytics final : public engine::Component, public engine::IInjectable {
public:
    static constexpr const char* OfferName = "FirstPatientsOffer";

    void Inject(engine::Container& container) override;

protected:
    void Start() override;
    void OnDestroy() override { subscriptions.clear(); }

private:
    IAnalyticsController* analytics = nullptr;
    IModal* modal = nullptr;
    // Shared with the hidden listener, which runs as the screen ends.
    std::shared_ptr<bool> accepted = std::make_shared<bool>(false);
    std::vector<engine::Subscription> subscriptions;
};

}  // namespace bw
