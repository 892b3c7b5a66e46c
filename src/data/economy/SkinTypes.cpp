#include "data/SkinTypes.h"

#include "data/ChestsIds.h"
#include "data/ChestsInfo.h"
#include "data/RarityIds.h"
#include "data/SkinInfo.h"
#include "data/SkinsIds.h"
#include "data/SkinsInfo.h"

namespace bw {

void SkinTypes::Register(engine::TypeRegistry& registry) {
    registry.Register<SkinId>("Game.Data.Skins.SkinId").Base<engine::Asset>();
    registry.Register<SkinsIds>("Game.Data.Skins.SkinsIds").Base<engine::Asset>();
    registry.Register<RarityId>("Game.Data.Skins.RarityId").Base<engine::Asset>();
    registry.Register<RarityIds>("Game.Data.Skins.RarityIds").Base<engine::Asset>();
    registry.Register<ChestId>("Game.Data.Skins.ChestId").Base<engine::Asset>();
    registry.Register<ChestsIds>("Game.Data.Skins.ChestsIds").Base<engine::Asset>();
    registry.Register<SkinInfo>("Game.Data.Skins.SkinInfo").Base<engine::Asset>();
    registry.Register<SkinsInfo>("Game.Data.Skins.SkinsInfo").Base<engine::Asset>();
    registry.Register<SkinChestInfo>("Game.Data.Skins.SkinChestInfo").Interface<BaseChestInfo>();
    registry.Register<ChestsInfo>("Game.Data.Skins.ChestsInfo").Base<engine::Asset>();
}

}  // namespace bw
