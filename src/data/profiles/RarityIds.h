#pragma once

#include "data/profiles/RarityId.h"
#include "framework/infos/ScriptableEnum.h"

namespace bw {

// The enumeration of every RarityId, from the most common to the rarest.
class RarityIds : public ScriptableEnum<RarityIds, RarityId> {};

}  // namespace bw
