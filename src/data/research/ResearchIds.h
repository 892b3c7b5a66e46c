#pragma once

#include "data/ResearchId.h"
#include "framework/ScriptableEnum.h"

namespace bw {

// The enumeration of every ResearchId.
class ResearchIds : public ScriptableEnum<ResearchIds, ResearchId> {};

}  // namespace bw
