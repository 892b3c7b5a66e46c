#pragma once

#include <string>

#include "core/rewards/RewardController.h"
#include "core/trade/TradeController.h"
#include "data/economy/BonusRewardInfo.h"
#include "logic/economy/BankController.h"
#include "logic/economy/BonusesController.h"
#include "logic/economy/TimeTravelRewardInfo.h"
#include "logic/units/UnitsController.h"

namespace bw::engine {
class Container;
}

namespace bw {

// The deliverers of the location's own rewards, made in the delivery scopes of the location.

// Grants the bonus here; a bonus already active cannot be delivered again.
class BonusRewardController final : public RewardController<BonusRewardInfo, BonusRewardController> {
public:
    explicit BonusRewardController(engine::Container& container);
    static void Register() { RegisterInCoupleFactory(); }

    bool CanBeDelivered() const override;
    void Deliver() override;
    void Deliver(const std::string&, TradeController::MethodObtaining) override { Deliver(); }

private:
    BonusesController& bonuses;
};

// Earns the money of the reward's period at the location's largest rate.
class TimeTravelMoneyRewardController final
    : public RewardController<TimeTravelMoneyRewardInfo, TimeTravelMoneyRewardController> {
public:
    explicit TimeTravelMoneyRewardController(engine::Container& container);
    static void Register() { RegisterInCoupleFactory(); }

    void Deliver() override;
    void Deliver(const std::string& source, TradeController::MethodObtaining methodObtaining) override;

private:
    TradeController& trade;
    BankController& bank;
};

// Adds the discharges of the reward's period; nothing to deliver where the period discharges no one.
class TimeTravelReformRewardController final
    : public RewardController<TimeTravelReformRewardInfo, TimeTravelReformRewardController> {
public:
    explicit TimeTravelReformRewardController(engine::Container& container);
    static void Register() { RegisterInCoupleFactory(); }

    bool CanBeDelivered() const override;
    void Deliver() override;
    void Deliver(const std::string&, TradeController::MethodObtaining) override { Deliver(); }

private:
    BankController& bank;
    UnitsController& units;
};

}  // namespace bw
