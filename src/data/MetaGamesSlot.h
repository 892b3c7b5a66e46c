#pragma once

#include <map>
#include <string>
#include <vector>

#include "foundation/persistence/Slot.h"

namespace bw {

// The completed levels of each mini-game, by game id, in completion order. A plain member: whoever
// changes it calls SetDirty().
class MetaGamesSlot final : public Slot {
public:
    std::map<std::string, std::vector<std::string>> ownedMetaGamesLevels;

    void Fields(engine::FieldVisitor& v) override { v("ownedMetaGamesLevels", ownedMetaGamesLevels); }
};

}  // namespace bw
