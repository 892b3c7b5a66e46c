/*
 * Splits a complex reward into messages of the type that RewardsController consumes, paying
 * nothing itself. Both the check and the sending ask RewardsController for a temporary deliverer
 * of the part at hand.
 */
#include "core/rewards/ComplexRewardController.h"

#include "engine/di/Container.h"

namespace bw {

ComplexRewardController::ComplexRewardController(engine::Container& container)
    : RewardController(container.Resolve<ComplexRewardInfo>()),
      rewards(container.Resolve<RewardsController>()),
      rewardsSender(container.Resolve<IMessageSender<RewardMessage>>()) {}

// One deliverable part is enough, so a reward can be given in part; an empty list gives false.
bool ComplexRewardController::CanBeDelivered() const {
    for (const auto& part : RewardInfo().Parts()) {
        auto deliverer = rewards.Resolve(part);
        if (deliverer && deliverer->CanBeDelivered()) return true;
    }
    return false;
}

void ComplexRewardController::Send(const std::optional<std::string>& source,
                                   TradeController::MethodObtaining methodObtaining) {
    for (const auto& part : RewardInfo().Parts()) {
        auto deliverer = rewards.Resolve(part);
        // Consuming a message that has no deliverer throws, so such parts, null ones included, are
        // dropped here.
        if (!deliverer || !deliverer->CanBeDelivered()) continue;
        rewardsSender.Send(RewardMessage(part, source, methodObtaining));
    }
}

}  // namespace bw
