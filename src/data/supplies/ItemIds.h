#pragma once

#include "data/supplies/ItemId.h"
#include "framework/infos/ScriptableEnum.h"

namespace bw {

// The enumeration of every ItemId.
class ItemIds : public ScriptableEnum<ItemIds, ItemId> {};

}  // namespace bw
