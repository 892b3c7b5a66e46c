#include "data/minigame/MetaGamesSlot.h"

#include <algorithm>

namespace bw {

void MetaGamesSlot::SetOwnedLevel(const std::string& gameId, const std::string& levelId) {
    std::vector<std::string>& levels = ownedMetaGamesLevels[gameId];
    if (std::find(levels.begin(), levels.end(), levelId) != levels.end()) return;
    levels.push_back(levelId);
    // Saved before the listeners run: one of them may end the run, and the level is completed whatever
    // they do.
    SetDirty();
    OnLevelsUnlocked.Raise(gameId, static_cast<int>(levels.size()));
}

int MetaGamesSlot::CompleteLevelCount(const std::string& gameId) const {
    const auto found = ownedMetaGamesLevels.find(gameId);
    return found == ownedMetaGamesLevels.end() ? 0 : static_cast<int>(found->second.size());
}

bool MetaGamesSlot::TryCompletedLevel(const std::string& gameId, const std::string& levelId) const {
    const auto found = ownedMetaGamesLevels.find(gameId);
    if (found == ownedMetaGamesLevels.end()) return false;
    return std::find(found->second.begin(), found->second.end(), levelId) != found->second.end();
}

}  // namespace bw
