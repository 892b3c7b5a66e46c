#pragma once

#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"

namespace bw {

class IAnalyticsController;
class IMoney;
class SkinChestInfo;

// Beside the trade button of a chest's screen: each successful trade reports "Store_Purchase" {"ID",
// "PriceType", "Type"}; a crystal price names the screen's chest by its analytics key ("Crystal", after
// "Crystals_Use"; nothing on a screen without a chest), any other price leaves the fields empty.
class ChestTradeFirebaseAnalytics final : public engine::Component, public engine::IInjectable {
public:
    void Inject(engine::Container& container) override;
    void OnTraded(const IMoney* price, bool success);

protected:
    void Start() override;

private:
    IAnalyticsController* analytics = nullptr;
    // The chest of the screen's arguments, held by the screen's scope.
    const SkinChestInfo* chest = nullptr;
    engine::Subscription traded;
};

}  // namespace bw
