#pragma once

#include "core/rewards/MoneyRewardInfo.h"
#include "core/rewards/RewardController.h"
#include "core/trade/TradeController.h"

namespace bw::engine {
class Container;
}

namespace bw {

// Gives a money reward by earning it through the trade controller.
class MoneyRewardController final : public RewardController<MoneyRewardInfo, MoneyRewardController> {
public:
    explicit MoneyRewardController(engine::Container& container);

    static void Register() { RegisterInCoupleFactory(); }

    // Only money that a trader keeps can be given.
    bool CanBeDelivered() const override;
    void Deliver() override;
    void Deliver(const std::string& source, TradeController::MethodObtaining methodObtaining) override;

private:
    TradeController& trade;
};

}  // namespace bw
