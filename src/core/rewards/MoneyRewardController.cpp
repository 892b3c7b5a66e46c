/*
 * Pays a money reward straight into the trade controller, with or without a source. The
 * description comes from the container that builds the deliverer.
 */
#include "core/rewards/MoneyRewardController.h"

#include "engine/di/Container.h"

namespace bw {

MoneyRewardController::MoneyRewardController(engine::Container& container)
    : RewardController(container.Resolve<MoneyRewardInfo>()), trade(container.Resolve<TradeController>()) {}

bool MoneyRewardController::CanBeDelivered() const {
    const IMoney* money = RewardInfo().Money();
    // A description may hold no money, so the pointer is tested before its currency is read.
    return money != nullptr && trade.FindTrader(money->Currency()) != nullptr;
}

void MoneyRewardController::Deliver() {
    trade.Earn(RewardInfo().Money());
}

void MoneyRewardController::Deliver(const std::string& source,
                                    TradeController::MethodObtaining methodObtaining) {
    trade.Earn(RewardInfo().Money(), source, methodObtaining);
}

}  // namespace bw
