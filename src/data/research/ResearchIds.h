#pragma once

#include "data/research/ResearchId.h"
#include "framework/infos/ScriptableEnum.h"

namespace bw {

// The enumeration of every ResearchId.
class ResearchIds : public ScriptableEnum<ResearchIds, ResearchId> {};

}  // namespace bw
