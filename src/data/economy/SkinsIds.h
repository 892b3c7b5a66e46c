#pragma once

#include "data/economy/SkinId.h"
#include "framework/infos/ScriptableEnum.h"

namespace bw {

// The enumeration of every SkinId.
class SkinsIds : public ScriptableEnum<SkinsIds, SkinId> {};

}  // namespace bw
