#pragma once

#include <string>

#include "framework/infos/ScriptableEnum.h"

namespace bw {

class ResearchIds;

// One area research or talent, saved and looked up by its name; also the name of its running timer. Its
// localization id is "research_" and the lower-case name ("research_lab").
class ResearchId : public ScriptableEnum<ResearchIds, ResearchId>::Entry {
protected:
    std::string LocalizationPrefix() const override { return "research"; }
};

}  // namespace bw

// Reading a stored ResearchId member looks it up in the enumeration, so every user of the id needs it whole.
#include "data/research/ResearchIds.h"  // IWYU pragma: export
