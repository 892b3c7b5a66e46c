#pragma once

#include "data/UnitsGroup.h"
#include "framework/ScriptableEnum.h"

namespace bw {

// The enumeration of every UnitsGroup.
class UnitsGroups : public ScriptableEnum<UnitsGroups, UnitsGroup> {};

}  // namespace bw
