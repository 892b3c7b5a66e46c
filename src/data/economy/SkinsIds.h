#pragma once

#include "data/SkinId.h"
#include "framework/ScriptableEnum.h"

namespace bw {

// The enumeration of every SkinId.
class SkinsIds : public ScriptableEnum<SkinsIds, SkinId> {};

}  // namespace bw
