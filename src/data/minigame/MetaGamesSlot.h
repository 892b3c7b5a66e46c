#pragma once

#include <map>
#include <string>
#include <vector>

#include "foundation/Event.h"
#include "foundation/persistence/Slot.h"

namespace bw {

// The completed levels of each mini-game, by game id, in completion order, each once. Game ids and level
// names are the entries' names, compared as exact texts (letter case counts). A plain member: whoever
// changes it from outside calls SetDirty().
class MetaGamesSlot final : public Slot {
public:
    std::map<std::string, std::vector<std::string>> ownedMetaGamesLevels;

    // Records the level as completed. A level already recorded changes nothing: no event, no save.
    void SetOwnedLevel(const std::string& gameId, const std::string& levelId);
    // How many levels of the game are completed; 0 for a game without a record.
    int CompleteLevelCount(const std::string& gameId) const;
    bool TryCompletedLevel(const std::string& gameId, const std::string& levelId) const;

    // Raised with the game and its new completed count after a level was added.
    Event<const std::string&, int> OnLevelsUnlocked;

    void Fields(engine::FieldVisitor& v) override { v("ownedMetaGamesLevels", ownedMetaGamesLevels); }
};

}  // namespace bw
