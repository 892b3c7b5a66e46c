#pragma once

#include <memory>

#include "core/messages/IMessageSender.h"
#include "core/rewards/IRewardInfo.h"
#include "core/rewards/RewardMessage.h"
#include "core/rewards/RewardsController.h"
#include "core/trade/TradeButton.h"
#include "core/trade/TradeController.h"
#include "engine/di/IInjectable.h"
#include "engine/ui/UiComponent.h"

namespace bw::engine {
class Container;
}

namespace bw {

// Hangs a reward on the trade button of its node: a successful trade sends the reward to the active
// location. The button charges nothing while the reward cannot be delivered; should the reward become
// undeliverable while a payment was on its way, the price is earned back.
class RewardButton final : public engine::UiComponent, public engine::IInjectable {
public:
    RewardButton() = default;
    explicit RewardButton(std::shared_ptr<IRewardInfo> rewardInfo) : rewardInfo(std::move(rewardInfo)) {}

    void Inject(engine::Container& container) override;
    void OnEnable() override;

    const std::shared_ptr<IRewardInfo>& RewardInfo() const { return rewardInfo; }

private:
    void Start();
    bool CanBeDelivered() const;
    void OnTraded(const IMoney* price, bool success);

    std::shared_ptr<IRewardInfo> rewardInfo;
    TradeButton* tradeButton = nullptr;
    TradeController* trade = nullptr;
    RewardsController* rewards = nullptr;
    IMessageSender<RewardMessage>* rewardsSender = nullptr;
    engine::LifetimeRef scopeLife;
    bool started = false;
    engine::Lifetime life;
};

}  // namespace bw
