/*
 * Sends a reward for each owned product through one method, OwnLot, whether the product was just
 * bought or is replayed from the save by the constructor.
 */
#include "monetisation/purchases/ShopController.h"

#include <stdexcept>

#include "core/messages/IMessageSender.h"
#include "core/rewards/RewardMessage.h"
#include "data/economy/ShopInfo.h"
#include "engine/log/Log.h"
#include "monetisation/purchases/Purchaser.h"

namespace bw {

ShopController::ShopController(const ShopInfo& info, Purchaser& purchaser,
                               IMessageSender<RewardMessage>& rewardSender)
    : info(info), purchaser(purchaser), rewardSender(rewardSender) {
    purchaser.ProductOwn().Listen<&ShopController::OwnLot>(this);
    for (const auto& product : purchaser.OwnedProducts()) {
        try {
            OwnLot(*product);
        } catch (const std::exception& error) {
            // One product of the save without a lot leaves the others and the start as they are.
            engine::Log::Error(error.what(), "ShopController");
        }
    }
}

ShopController::~ShopController() {
    // Matches the key made by Listen from the same object and function. The purchaser is held by
    // reference, so it has to outlive this controller.
    purchaser.ProductOwn().Forget<&ShopController::OwnLot>(this);
}

void ShopController::OwnLot(const ProductWrapper& product) {
    const LotInfo* lot = info.TryGet(product.GooglePlayId);
    // The constructor catches this and goes on; raised from the ProductOwn event, it is counted as
    // an error and makes the purchaser cancel the delivery.
    if (!lot) throw std::logic_error("Product '" + product.GooglePlayId + "' has no lot");
    rewardSender.Send(
        RewardMessage(lot->reward, std::string(RewardSource), TradeController::MethodObtaining::Purchase));
}

}  // namespace bw
