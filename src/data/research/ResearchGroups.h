#pragma once

#include "data/research/ResearchGroup.h"
#include "framework/infos/ScriptableEnum.h"

namespace bw {

// The enumeration of every ResearchGroup.
class ResearchGroups : public ScriptableEnum<ResearchGroups, ResearchGroup> {};

}  // namespace bw
