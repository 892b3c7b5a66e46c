#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/rewards/IRewardInfo.h"
#include "core/trade/TradeController.h"

namespace bw {

// A request to deliver a reward. The message shares its description, so a reward that waits for a
// consumer stays valid after its sender is gone.
class RewardMessage {
public:
    explicit RewardMessage(std::shared_ptr<IRewardInfo> info) : Info(std::move(info)) {}
    RewardMessage(std::shared_ptr<IRewardInfo> info, std::optional<std::string> source,
                  TradeController::MethodObtaining methodObtaining)
        : Info(std::move(info)), Source(std::move(source)), MethodObtaining(methodObtaining) {}

    std::shared_ptr<IRewardInfo> Info;
    // Absent or blank: a delivery without source.
    std::optional<std::string> Source;
    TradeController::MethodObtaining MethodObtaining = TradeController::MethodObtaining::Unidentifical;

    // "RewardMessage MoneyRewardInfo from shop (Purchase)", for log lines.
    std::string ToString() const;
};

}  // namespace bw
