#pragma once

#include <string>

#include "framework/infos/ScriptableEnum.h"

namespace bw {

class ChestsIds;

// One chest of skins; its localization id (also its analytics key) is its lower-case name.
class ChestId : public ScriptableEnum<ChestsIds, ChestId>::Entry {
protected:
    std::string LocalizationPrefix() const override { return ""; }
};

}  // namespace bw

// Reading a stored ChestId member looks it up in the enumeration, so every user of the id needs it whole.
#include "data/economy/ChestsIds.h"  // IWYU pragma: export
