/*
 * Registers the reward types, then the two shop assets under their "Game.Data.Shop" names, each
 * with engine::Asset as its base.
 */
#include "data/economy/ShopTypes.h"

#include "core/rewards/RewardTypes.h"
#include "data/economy/OffersModalUIInfo.h"
#include "data/economy/ShopInfo.h"

namespace bw {

void ShopTypes::Register(engine::TypeRegistry& registry) {
    RewardTypes::Register(registry);
    registry.Register<ShopInfo>("Game.Data.Shop.ShopInfo").Base<engine::Asset>();
    registry.Register<OffersModalUIInfo>("Game.Data.Shop.OffersModalUIInfo").Base<engine::Asset>();
}

}  // namespace bw
