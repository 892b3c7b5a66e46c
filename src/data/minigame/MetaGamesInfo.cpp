/*
 * Finds games and their levels by comparing id pointers, first match winning. The results point
 * into the asset's own vectors, so edits through them change the asset itself.
 */
#include "data/minigame/MetaGamesInfo.h"

namespace bw::minigame {

MetaGameInfo* MetaGamesInfo::TryGetGameInfo(const MetaGameId* gameId) {
    for (MetaGameInfo& info : infos) {
        if (info.metaGameId == gameId) return &info;
    }
    return nullptr;
}

MetaGameLevelInfo* MetaGamesInfo::TryGetLevel(const MetaGameId* gameId, const LevelId* levelId) {
    MetaGameInfo* game = TryGetGameInfo(gameId);
    if (!game) return nullptr;
    for (MetaGameLevelInfo& level : game->Levels()) {
        if (level.levelId == levelId) return &level;
    }
    return nullptr;
}

}  // namespace bw::minigame
