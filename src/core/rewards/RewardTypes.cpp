/*
 * Makes the money and complex rewards known in two places: the registry ties the descriptions to
 * type names, and the controllers' Register calls pair them with the deliverers that
 * RewardsController looks up.
 */
#include "core/rewards/RewardTypes.h"

#include "core/rewards/ComplexRewardController.h"
#include "core/rewards/ComplexRewardInfo.h"
#include "core/rewards/MoneyRewardController.h"
#include "core/rewards/MoneyRewardInfo.h"

namespace bw {

void RewardTypes::Register(engine::TypeRegistry& registry) {
    registry.Register<MoneyRewardInfo>("Game.Core.Rewards.MoneyRewardInfo").Interface<IRewardInfo>();
    registry.Register<ComplexRewardInfo>("Game.Core.Rewards.ComplexRewardInfo").Interface<IRewardInfo>();
    MoneyRewardController::Register();
    ComplexRewardController::Register();
}

}  // namespace bw
