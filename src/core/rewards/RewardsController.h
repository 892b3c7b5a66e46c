#pragma once

#include <memory>

#include "core/messages/IMessageConsumer.h"
#include "core/rewards/IRewardController.h"
#include "core/rewards/RewardMessage.h"
#include "engine/objects/Lifetime.h"

namespace bw::engine {
class Container;
}

namespace bw {

// The rewards of one location: while enabled it consumes the reward messages and delivers each through a
// deliverer made for its description. Main thread only.
class RewardsController {
public:
    // Resolves the reward messenger as a consumer from `container`, the parent of its delivery scopes.
    explicit RewardsController(engine::Container& container);
    ~RewardsController();
    RewardsController(const RewardsController&) = delete;
    RewardsController& operator=(const RewardsController&) = delete;

    bool IsEnabled() const { return isEnabled; }
    // Enabling consumes the messages, the waiting ones first; writing the current value does nothing.
    void SetEnabled(bool enabled);

    // A new deliverer in a new child scope that holds the description; nullptr, with the error logged,
    // when its kind has no deliverer or the deliverer cannot be made.
    std::unique_ptr<IRewardController> Resolve(std::shared_ptr<IRewardInfo> info);

    engine::LifetimeRef Life() const { return life.Ref(); }

private:
    // Delivers the message; an undeliverable one throws, so the messenger logs it and keeps it.
    bool Consume(const RewardMessage& message);

    engine::Container& container;
    IMessageConsumer<RewardMessage>& rewardsConsumer;
    bool isEnabled = false;
    engine::Lifetime life;
};

}  // namespace bw
