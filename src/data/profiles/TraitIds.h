#pragma once

#include "data/profiles/TraitId.h"
#include "framework/infos/ScriptableEnum.h"

namespace bw {

// The enumeration of every TraitId.
class TraitIds : public ScriptableEnum<TraitIds, TraitId> {};

}  // namespace bw
