#pragma once

#include <string>

#include "framework/infos/ScriptableEnum.h"

namespace bw {

class TraitIds;

// One trait (a symptom a profile gives its patients), saved and looked up by its name. Its texts are
// "trait_" and the lower-case name, and that with "_desc".
class TraitId : public ScriptableEnum<TraitIds, TraitId>::Entry {
protected:
    std::string LocalizationPrefix() const override { return "trait"; }
};

}  // namespace bw

// Reading a stored TraitId member looks it up in the enumeration, so every user of the id needs it whole.
#include "data/profiles/TraitIds.h"  // IWYU pragma: export
