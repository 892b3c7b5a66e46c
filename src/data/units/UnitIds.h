#pragma once

#include "data/units/UnitId.h"
#include "framework/ScriptableEnum.h"

namespace bw {

// The enumeration of every UnitId.
class UnitIds : public ScriptableEnum<UnitIds, UnitId> {};

}  // namespace bw
