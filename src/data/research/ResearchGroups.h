#pragma once

#include "data/ResearchGroup.h"
#include "framework/ScriptableEnum.h"

namespace bw {

// The enumeration of every ResearchGroup.
class ResearchGroups : public ScriptableEnum<ResearchGroups, ResearchGroup> {};

}  // namespace bw
