#pragma once

#include <string>

#include "framework/infos/ScriptableEnum.h"

namespace bw {

class ResearchGroups;

// The group a research belongs to; the table knows two by their lower-cased names, "areas" and
// "talents". Its localization id is the lower-case name alone.
class ResearchGroup : public ScriptableEnum<ResearchGroups, ResearchGroup>::Entry {
protected:
    std::string LocalizationPrefix() const override { return {}; }
};

}  // namespace bw

// Reading a stored ResearchGroup member looks it up in the enumeration, so every user needs it whole.
#include "data/research/ResearchGroups.h"  // IWYU pragma: export
