#pragma once

#include "data/units/UnitsGroup.h"
#include "framework/infos/ScriptableEnum.h"

namespace bw {

// The enumeration of every UnitsGroup; the units controller keeps params for each.
class UnitsGroups : public ScriptableEnum<UnitsGroups, UnitsGroup> {};

}  // namespace bw
