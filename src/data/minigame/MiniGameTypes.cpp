/*
 * Registers the mini-games' id entries, their enumerations and the configuration assets with the
 * type registry, each under a full text name and with engine::Asset as its base. The names are
 * plain strings, so renaming a C++ class does not change them.
 */
#include "data/minigame/MiniGameTypes.h"

#include "data/minigame/InteractablesInfo.h"
#include "data/minigame/MetaGamesInfo.h"
#include "data/minigame/MiniGameIds.h"
#include "data/minigame/MiniGameUnitsInfo.h"
#include "data/minigame/RewardInfos.h"

namespace bw::minigame {

void MiniGameTypes::Register(engine::TypeRegistry& registry) {
    registry.Register<MetaGameId>("Game.Data.MiniGame.MetaGameId").Base<engine::Asset>();
    registry.Register<MetaGameIds>("Game.Data.MiniGame.MetaGameIds").Base<engine::Asset>();
    registry.Register<LevelId>("Game.Data.MiniGame.LevelId").Base<engine::Asset>();
    registry.Register<LevelIds>("Game.Data.MiniGame.LevelIds").Base<engine::Asset>();
    registry.Register<InteractableId>("Game.Data.MiniGame.InteractableId").Base<engine::Asset>();
    registry.Register<InteractableIds>("Game.Data.MiniGame.InteractableIds").Base<engine::Asset>();
    registry.Register<MetaGamesInfo>("Game.Data.MiniGame.MetaGamesInfo").Base<engine::Asset>();
    // Inside this namespace UnitsInfo means the mini-games' own class, not the clinic's table; the
    // registered name keeps the MiniGame part too.
    registry.Register<UnitsInfo>("Game.Data.MiniGame.UnitsInfo").Base<engine::Asset>();
    registry.Register<InteractablesInfo>("Game.Data.MiniGame.InteractablesInfo").Base<engine::Asset>();
    registry.Register<RewardInfos>("Game.Data.MiniGame.RewardInfos").Base<engine::Asset>();
}

}  // namespace bw::minigame
