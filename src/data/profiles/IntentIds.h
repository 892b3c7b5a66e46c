#pragma once

#include "data/profiles/IntentId.h"
#include "framework/infos/ScriptableEnum.h"

namespace bw {

// The enumeration of every IntentId.
class IntentIds : public ScriptableEnum<IntentIds, IntentId> {};

}  // namespace bw
