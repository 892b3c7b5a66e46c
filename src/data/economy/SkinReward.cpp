/*
 * Resolves a skin reward against the skins still locked at the moment of each call, for its texts
 * as well as its delivery. No target is kept, so with "-1" the title moves on to the next locked
 * skin once the first is unlocked.
 */
#include "data/economy/SkinReward.h"

#include "engine/di/Container.h"
#include "engine/log/Log.h"

namespace bw {

void SkinRewardInfo::Inject(engine::Container& container) {
    skins = container.TryResolve<SkinsController>();
}

const SkinInfo* SkinRewardInfo::Target(const SkinsController& controller) const {
    for (const SkinInfo* skin : controller.GetLockedSkins()) {
        // The id is compared by content, and "-1" accepts the very first locked skin, so the order
        // of all skins decides which one is given.
        if (skinId == FirstLocked || skin->Id() == skinId) return skin;
    }
    return nullptr;
}

std::string SkinRewardInfo::GetTitle() const {
    const SkinInfo* skin = skins ? Target(*skins) : nullptr;
    return skin ? skin->GetTitle() : std::string();
}

std::string SkinRewardInfo::GetDescription() const {
    const SkinInfo* skin = skins ? Target(*skins) : nullptr;
    return skin ? skin->GetDescription() : std::string();
}

SkinRewardController::SkinRewardController(engine::Container& container)
    : RewardController(container.Resolve<SkinRewardInfo>()), skins(container.Resolve<SkinsController>()) {}

void SkinRewardController::Deliver() {
    const SkinInfo* skin = RewardInfo().Target(skins);
    if (!skin) {
        engine::Log::Error("Not found skins", "SkinRewardController");
        return;
    }
    skins.TryUnlockSkin(*skin);
}

}  // namespace bw
