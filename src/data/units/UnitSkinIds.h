#pragma once

#include "data/units/UnitSkinId.h"
#include "framework/infos/ScriptableEnum.h"

namespace bw {

// The enumeration of every UnitSkinId.
class UnitSkinIds : public ScriptableEnum<UnitSkinIds, UnitSkinId> {};

}  // namespace bw
