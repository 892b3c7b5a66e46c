#pragma once

#include <string>

#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"

namespace bw {

class IAnalyticsController;
class IMoney;
class IRewardInfo;

// Beside the trade button of a screen that sells a reward: counts the purchases of the reward's kind and
// what they cost as the user properties "m_{kind}_count" and "m_{kind}_spent", the kind being the reward
// description's type name without "RewardInfo", in lower case ("m_timetravelmoney_count").
class RewardPurchaseAnalytics final : public engine::Component, public engine::IInjectable {
public:
    void Inject(engine::Container& container) override;

    const std::string& ParamId() const { return paramId; }
    void LogPurchase(const IMoney* price, bool success);

protected:
    void Start() override;
    void OnDestroy() override { traded = {}; }

private:
    IAnalyticsController* analytics = nullptr;
    const IRewardInfo* rewardInfo = nullptr;
    std::string paramId;
    engine::Subscription traded;
};

}  // namespace bw
