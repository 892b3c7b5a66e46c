#pragma once

#include "engine/di/IStartable.h"

namespace bw {

class IRewardInfo;
class ProductWrapper;
class Purchaser;
class RewardMessage;
class ShopInfo;
template <class TMessage>
class IMessageSender;

// Turns every owned product into the reward of its shop lot: each purchase, and at each start every
// non-consumable and subscription the save lists as owned. The rewards wait in the strict messenger until
// a consumer takes them.
class ShopController final : public engine::IStartable {
public:
    static constexpr int Row = 9;
    static constexpr const char* RewardSource = "Store";

    // Products without a lot are logged and skipped here; delivered later, their purchase stays pending.
    ShopController(const ShopInfo& info, Purchaser& purchaser, IMessageSender<RewardMessage>& rewardSender);
    ~ShopController() override;
    ShopController(const ShopController&) = delete;
    ShopController& operator=(const ShopController&) = delete;

    // Only makes the container create the controller with its scope.
    void Start() override {}

    // Sends the reward of the product's lot; throws std::logic_error "Product '<id>' has no lot".
    void OwnLot(const ProductWrapper& product);

private:
    const ShopInfo& info;
    Purchaser& purchaser;
    IMessageSender<RewardMessage>& rewardSender;
};

}  // namespace bw
