/*
 * Keeps the values of a mini-game run and signals after they are stored, so a listener of
 * OnLevelStart already reads the new run; a newly completed level reaches OnLevelOwned through the
 * slot's event.
 */
#include "logic/minigame/MetaGamesController.h"

#include <utility>

namespace bw {

MetaGamesController::MetaGamesController(MetaGamesSlot& slot) : slot(slot) {
    unlocked = slot.OnLevelsUnlocked.Subscribe([this](const std::string&, int) { OnLevelOwned.Raise(); });
}

void MetaGamesController::SetMetaGameData(std::string gameId, std::string previousLocation,
                                          std::string levelName,
                                          std::shared_ptr<std::map<std::string, float>> upgradeValues) {
    metaGameId = std::move(gameId);
    previousLocationId = std::move(previousLocation);
    selectLevelName = std::move(levelName);
    // A null map is replaced by an empty one, because Parameters() dereferences the pointer
    // unchecked.
    parameters = upgradeValues ? std::move(upgradeValues) : std::make_shared<std::map<std::string, float>>();
    OnLevelStart.Raise();
}

void MetaGamesController::CompleteLevel() {
    slot.SetOwnedLevel(metaGameId, selectLevelName);
    OnLevelComplete.Raise();
}

}  // namespace bw
