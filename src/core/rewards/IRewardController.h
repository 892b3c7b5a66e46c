#pragma once

#include <string>

#include "core/rewards/IRewardInfo.h"
#include "core/trade/TradeController.h"

namespace bw {

// Gives one reward.
class IRewardController {
public:
    virtual ~IRewardController() = default;
    virtual const IRewardInfo& Info() const = 0;
    // Whether a delivery is possible now; senders ask before they send or charge.
    virtual bool CanBeDelivered() const = 0;
    virtual void Deliver() = 0;
    // Delivers and tells where the reward came from and how it was obtained.
    virtual void Deliver(const std::string& source, TradeController::MethodObtaining methodObtaining) = 0;
};

}  // namespace bw
