#pragma once

#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"

namespace bw {

class GameAnalyticsController;

// Beside the construction screen: a construction finished for crystals is reported as "Crystals_Use"
// with the room ("Kitchen_1" for the first kitchen) and the crystals paid.
class HardCurrencyPurchaseModuleSender final : public engine::Component, public engine::IInjectable {
public:
    static constexpr const char* EventName = "Crystals_Use";

    void Inject(engine::Container& container) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    GameAnalyticsController* analytics = nullptr;
    engine::Subscription traded;
};

}  // namespace bw
