#pragma once

#include "core/rewards/IRewardInfo.h"
#include "framework/infos/RecordKinds.h"

namespace bw {

// Puts a description into a scope under its own kind too, so that its deliverer can ask the scope for it.
using RewardInfoKinds = RecordKinds<IRewardInfo>;

}  // namespace bw
