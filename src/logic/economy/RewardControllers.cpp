/*
 * Turns three kinds of reward into changes of the location, using controllers resolved from the
 * delivery scope and held by reference. A bonus goes to the bonuses controller, while the two time
 * travel rewards ask the bank what their period is worth and hand the result to trade or to the
 * units.
 */
#include "logic/economy/RewardControllers.h"

#include "engine/di/Container.h"

namespace bw {

BonusRewardController::BonusRewardController(engine::Container& container)
    : RewardController(container.Resolve<BonusRewardInfo>()),
      bonuses(container.Resolve<BonusesController>()) {}

bool BonusRewardController::CanBeDelivered() const {
    // A reward without a bonus passes this check, and Deliver then grants nothing.
    return !bonuses.IsActive(RewardInfo().GetBonusInfo());
}

void BonusRewardController::Deliver() {
    if (const Bonus* bonus = RewardInfo().GetBonusInfo()) bonuses.Activate(*bonus);
}

TimeTravelMoneyRewardController::TimeTravelMoneyRewardController(engine::Container& container)
    : RewardController(container.Resolve<TimeTravelMoneyRewardInfo>()),
      trade(container.Resolve<TradeController>()),
      bank(container.Resolve<BankController>()) {}

void TimeTravelMoneyRewardController::Deliver() {
    // The returned list owns the money and lives until the loop ends; trade is handed a plain
    // pointer.
    for (const auto& amount : bank.GetRewardMoney(RewardInfo().Period(), true)) trade.Earn(amount.get());
}

void TimeTravelMoneyRewardController::Deliver(const std::string& source,
                                              TradeController::MethodObtaining methodObtaining) {
    for (const auto& amount : bank.GetRewardMoney(RewardInfo().Period(), true)) {
        trade.Earn(amount.get(), source, methodObtaining);
    }
}

TimeTravelReformRewardController::TimeTravelReformRewardController(engine::Container& container)
    : RewardController(container.Resolve<TimeTravelReformRewardInfo>()),
      bank(container.Resolve<BankController>()),
      units(container.Resolve<UnitsController>()) {}

bool TimeTravelReformRewardController::CanBeDelivered() const {
    return !bank.GetRewardUnitsExitCount(RewardInfo().Period(), false).empty();
}

void TimeTravelReformRewardController::Deliver() {
    // The bank is asked afresh, so the counts are those of the moment of delivery, not of the
    // earlier check.
    for (const auto& [unit, count] : bank.GetRewardUnitsExitCount(RewardInfo().Period(), false)) {
        units.AddExitsCount(unit, count);
    }
}

}  // namespace bw
