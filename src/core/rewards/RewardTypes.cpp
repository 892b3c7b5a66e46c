#include "core/RewardTypes.h"

#include "core/ComplexRewardController.h"
#include "core/ComplexRewardInfo.h"
#include "core/MoneyRewardController.h"
#include "core/MoneyRewardInfo.h"

namespace bw {

void RewardTypes::Register(engine::TypeRegistry& registry) {
    registry.Register<MoneyRewardInfo>("Game.Core.Rewards.MoneyRewardInfo").Interface<IRewardInfo>();
    registry.Register<ComplexRewardInfo>("Game.Core.Rewards.ComplexRewardInfo").Interface<IRewardInfo>();
    MoneyRewardController::Register();
    ComplexRewardController::Register();
}

}  // namespace bw
