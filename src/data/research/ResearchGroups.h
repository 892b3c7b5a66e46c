#pragma once

#include "data/research/ResearchGroup.h"
#include "framework/ScriptableEnum.h"

namespace bw {

// The enumeration of every ResearchGroup.
class ResearchGroups : public ScriptableEnum<ResearchGroups, ResearchGroup> {};

}  // namespace bw
