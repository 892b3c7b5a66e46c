#pragma once

#include <string>

#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"

namespace bw {

class IAnalyticsController;
class IMoney;
class IRewardInfo;
class ShopInfo;

// Beside a trade button of the shop or an offer: each successful trade reports "Store_Purchase" {"ID",
// "PriceType", "Type"}: a store product by its id without the game's prefix ("IAP", the kind of its lot's
// reward), a crystal price by the reward of the screen's arguments ("Crystal", after "Crystals_Use"; nothing
// on a screen without a reward), a rewarded video as the video crystals ("CrystalsRV", "RV", "Crystals").
class TradeButtonFirebaseAnalytics final : public engine::Component, public engine::IInjectable {
public:
    static constexpr const char* ProductPrefix = "com.qz.idle.brightwardlane.";

    // Replaces the reported id when not blank.
    std::string inappId;
    // A bundle lot reports "Managers" instead of "Offers".
    bool isManager = false;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

    void SetInAppId(std::string id) { inappId = std::move(id); }
    void OnTraded(const IMoney* price, bool success);

protected:
    void Start() override;

private:
    std::string LotType(const std::string& productId) const;

    IAnalyticsController* analytics = nullptr;
    const ShopInfo* shopInfo = nullptr;
    // The reward of the screen's arguments, held by the screen's scope.
    const IRewardInfo* screenReward = nullptr;
    engine::Subscription traded;
};

}  // namespace bw
