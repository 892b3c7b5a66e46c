#pragma once

#include "framework/infos/ScriptableEnum.h"

namespace bw {

class UnitSkinIds;

// One visual preset of a unit's body in the scene, saved and looked up by its name. Its localization id
// is "unitskinid_" and the lower-case name.
class UnitSkinId : public ScriptableEnum<UnitSkinIds, UnitSkinId>::Entry {};

}  // namespace bw

// Reading a stored UnitSkinId member looks it up in the enumeration, so every user of the id needs it whole.
#include "data/units/UnitSkinIds.h"  // IWYU pragma: export
