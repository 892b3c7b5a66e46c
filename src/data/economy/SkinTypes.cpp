/*
 * Registers the skin, rarity and chest types under fixed text names, each with its base or
 * interface, then hooks up the controller that delivers skin rewards.
 */
#include "data/economy/SkinTypes.h"

#include "data/economy/ChestsIds.h"
#include "data/economy/ChestsInfo.h"
#include "data/economy/SkinInfo.h"
#include "data/economy/SkinReward.h"
#include "data/economy/SkinsIds.h"
#include "data/economy/SkinsInfo.h"
#include "data/profiles/RarityIds.h"

namespace bw {

void SkinTypes::Register(engine::TypeRegistry& registry) {
    registry.Register<SkinId>("Game.Data.Skins.SkinId").Base<engine::Asset>();
    registry.Register<SkinsIds>("Game.Data.Skins.SkinsIds").Base<engine::Asset>();
    // The text names need not follow the C++ layout: the rarity types come from the profiles
    // folder but are registered under the skins prefix.
    registry.Register<RarityId>("Game.Data.Skins.RarityId").Base<engine::Asset>();
    registry.Register<RarityIds>("Game.Data.Skins.RarityIds").Base<engine::Asset>();
    registry.Register<ChestId>("Game.Data.Skins.ChestId").Base<engine::Asset>();
    registry.Register<ChestsIds>("Game.Data.Skins.ChestsIds").Base<engine::Asset>();
    registry.Register<SkinInfo>("Game.Data.Skins.SkinInfo").Base<engine::Asset>();
    registry.Register<SkinsInfo>("Game.Data.Skins.SkinsInfo").Base<engine::Asset>();
    registry.Register<SkinChestInfo>("Game.Data.Skins.SkinChestInfo").Interface<BaseChestInfo>();
    registry.Register<ChestsInfo>("Game.Data.Skins.ChestsInfo").Base<engine::Asset>();
    // The reward record derives from IRewardInfo and is no asset, so it is registered against that
    // interface.
    registry.Register<SkinRewardInfo>("Game.Data.Skins.SkinRewardInfo").Interface<IRewardInfo>();
    SkinRewardController::Register();
}

}  // namespace bw
