#pragma once

#include "data/units/UnitId.h"
#include "framework/infos/ScriptableEnum.h"

namespace bw {

// The enumeration of every UnitId.
class UnitIds : public ScriptableEnum<UnitIds, UnitId> {};

}  // namespace bw
