#pragma once

#include "data/economy/ChestId.h"
#include "framework/infos/ScriptableEnum.h"

namespace bw {

// The enumeration of every ChestId.
class ChestsIds : public ScriptableEnum<ChestsIds, ChestId> {};

}  // namespace bw
