#pragma once

#include <optional>
#include <string>

#include "core/messages/IMessageSender.h"
#include "core/rewards/ComplexRewardInfo.h"
#include "core/rewards/RewardController.h"
#include "core/rewards/RewardMessage.h"
#include "core/rewards/RewardsController.h"

namespace bw::engine {
class Container;
}

namespace bw {

// Gives a complex reward part by part: each part that can be delivered now travels as a message of its
// own, so parts arrive in list order and a complex part is split again by its own deliverer.
class ComplexRewardController final : public RewardController<ComplexRewardInfo, ComplexRewardController> {
public:
    explicit ComplexRewardController(engine::Container& container);

    static void Register() { RegisterInCoupleFactory(); }

    // While at least one part can be delivered.
    bool CanBeDelivered() const override;
    void Deliver() override { Send(std::nullopt, TradeController::MethodObtaining::Unidentifical); }
    void Deliver(const std::string& source, TradeController::MethodObtaining methodObtaining) override {
        Send(source, methodObtaining);
    }

private:
    void Send(const std::optional<std::string>& source, TradeController::MethodObtaining methodObtaining);

    RewardsController& rewards;
    IMessageSender<RewardMessage>& rewardsSender;
};

}  // namespace bw
