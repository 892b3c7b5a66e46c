#pragma once

#include <string>

#include "framework/infos/ScriptableEnum.h"

namespace bw {

class SkinsIds;

// One skin of a units group, saved and looked up by its name; its title is "skin_" and the lower-case name,
// its description adds "_desc".
class SkinId : public ScriptableEnum<SkinsIds, SkinId>::Entry {
protected:
    std::string LocalizationPrefix() const override { return "skin"; }
};

}  // namespace bw

// Reading a stored SkinId member looks it up in the enumeration, so every user of the id needs it whole.
#include "data/economy/SkinsIds.h"  // IWYU pragma: export
